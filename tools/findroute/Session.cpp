/*
 * Runs one game inside GameMemory, so that it can be played a move at a time, saved and restored.
 * Game holds the driver and what was last found in the wave, and lives in the saved memory. Play
 * passes on key changes and steps, and See sums up the outcome. Survey has LookAround list the
 * wave's things, builds the map from them and, out of water, drops the hero on each spring or
 * solid thing that is not terrain to learn where it leads. The survey itself is built in ordinary
 * memory and outlasts a restore.
 */
#include "findroute/Session.h"

#include "bosses/Boss.h"
#include "core/GameLayers.h"
#include "core/level/GameController.h"
#include "core/progress/DataPlayer.h"
#include "engine/physics/Physics.h"
#include "player/bricks/Brick.h"
#include "player/bricks/BrickGlass.h"
#include "player/bricks/BrickGround.h"
#include "player/bricks/BrickIdle.h"
#include "player/gates/CheckPoint.h"
#include "player/gates/FinishGate.h"
#include "player/gates/Gate.h"
#include "player/hero/PlayerPlatformerController.h"
#include "player/mechanisms/Seesaw.h"
#include "player/mechanisms/Springs.h"
#include "player/pickups/Star.h"
#include "player/platforms/RiddenPlatform.h"
#include "routes/LevelView.h"
#include "routes/Route.h"

namespace {

constexpr float kJumpHeight = 2.4f;
/// How high above the grid the hero can get.
constexpr float kHeadroom = 7;
constexpr float kDrop = 0.3f;
constexpr size_t kLongestWait = 30 * Time::kTicksPerSecond / kTicksPerMove;
constexpr int kWakingTicks = 6;
constexpr int kLongestRide = 25 * Time::kTicksPerSecond;
/// A ride is over when it has shown nothing new for this long.
constexpr int kRidePatience = 3 * Time::kTicksPerSecond / 2;
/// Where the map has the last word, a shuttle must be seen to both its ends.
constexpr int kThoroughRidePatience = 8 * Time::kTicksPerSecond;

// Turns the height that the hero can still gain into lift: each jump left adds 2.4 units, and a
// rising speed v adds v * v / (2 * gravity). The lower limit on the gravity scale keeps the
// division from zero. Falling with no jumps left gives int(0 + 1) = 1.
int LiftOf(const PlayerPlatformerController& hero) {
    const Body& body = *hero.Object().Get<Body>();
    const float rising = std::max(0.f, body.Velocity().y),
                gravity = -Physics::kGravity.y * std::max(body.GravityScale(), 0.1f);
    const float reach = float(hero.JumpsLeft()) * kJumpHeight + rising * rising / (2 * gravity);
    return hero.grounded ? WaveMap::kFullLift
                         : std::min(WaveMap::kFullLift, int(reach * WaveMap::kLiftPerUnit + 1));
}

Sighting::Status StatusOf(const GameController& level, const PlayerPlatformerController& hero) {
    using enum Sighting::Status;
    // The order decides: a dead hero has lost whatever else holds, and a level both won and ended
    // counts as won.
    if (hero.dead) return Lost;
    if (level.Won() || (GameController::tutorial && level.Stars() == LevelHud::kStars)) return Won;
    if (level.Ended()) return Lost;
    return GameController::Playing() && !hero.win ? Playing : Waiting;
}

bool IsTerrain(const Collider& collider) {
    const GameObject& object = collider.Object();
    return collider.GetLayer() == Layers::kBounds || object.name == "Terrain" || object.Get<BrickIdle>() ||
           object.Get<Brick>();
}

bool IsSpring(const Collider& collider) {
    return collider.Object().Get<Springs>();
}

// Asks the parents too, so a part hanging under a seesaw or a ridden platform does not last
// either.
bool Lasts(const GameObject& object) {
    return !object.Get<BrickGlass>() && !object.Get<BrickGround>() && !object.Get<Seesaw>() &&
           !object.Get<RiddenPlatform>() && (!object.Parent() || Lasts(*object.Parent()));
}

}  // namespace

struct Session::Game {
    explicit Game(const TestLevel& level) : driver(OptionsFor(level)) {}

    Sighting See() const {
        const GameController& level = *GameController::instance;
        const PlayerPlatformerController& hero = Hero();
        Sighting seen{.status = StatusOf(level, hero),
                      .position = hero.Position(),
                      .velocity = hero.Object().Get<Body>()->Velocity(),
                      .respawn = level.checkPoint,
                      .grounded = hero.grounded,
                      // A boss's route proves that stomps alone beat him.
                      .armed = DataPlayer::bumerang > 0 && !boss,
                      .buffed = hero.Invincible(),
                      .jumpedThisFlight = hero.JumpsLeft() < 2,
                      .lift = LiftOf(hero),
                      .wave = level.wave,
                      .health = hero.Health(),
                      .stars = level.Stars()};
        // A star whose collider is switched off counts as taken. Its bit is its place in the list
        // of the last LookAround; before the first one no bit is set.
        for (size_t i = 0; i < stars.size(); ++i) seen.starsTaken |= unsigned(!stars[i]->Enabled()) << i;
        if (boss) {
            seen.bossHealth = int(boss->Health());
            seen.boss = boss->Position();
            // Only Playing gives way, so a win or loss seen at the same moment stands.
            if (boss->Dying() && seen.status == Sighting::Status::Playing)
                seen.status = Sighting::Status::Waiting;
        }
        return seen;
    }

    /// Notes the wave's stars, solid things, springs and exit.
    void LookAround(Footing footing) {
        const int wave = GameController::instance->wave;
        area = LevelView::Area(wave);
        stars.clear();
        checkPoints.clear();
        solids.clear();
        rides.clear();
        exit.reset();
        for (const Boss* found : LevelView::FindAll<Boss>(wave)) boss = found;
        for (Collider* collider : LevelView::FindAll<Collider>(wave)) {
            const GameObject& object = collider->Object();
            if (footing == Footing::Lasting && !Lasts(object)) continue;
            const Rect bounds = collider->Bounds();
            const bool solid = !collider->IsTrigger() && (collider->GetLayer() == Layers::kGround ||
                                                          collider->GetLayer() == Layers::kBounds);
            if (object.Get<Star>()) stars.push_back(collider);
            if (object.Get<CheckPoint>()) checkPoints.push_back(object.Position());
            if ((object.Get<Gate>() || object.Get<FinishGate>()) && !GameController::tutorial) exit = bounds;
            if (solid)
                solids.emplace_back(
                    bounds, IsTerrain(*collider) ? WaveMap::Filling::Terrain : WaveMap::Filling::Obstacle);
            if ((solid && !IsTerrain(*collider)) || IsSpring(*collider)) rides.push_back(collider);
        }
    }

    Driver driver;
    Move held;
    float reach = 1;
    Rect area;
    std::vector<Vec2> checkPoints;
    std::vector<Collider*> stars, rides;
    std::vector<std::pair<Rect, WaveMap::Filling>> solids;
    std::optional<Rect> exit;
    const Boss* boss = nullptr;
};

Session::Session(const TestLevel& level) : game(std::make_unique<Game>(level)) {}

// Done inside Enter, so that whatever the teardown allocates comes from the arena like the rest of
// the game.
Session::~Session() {
    memory.Enter([&] { game.reset(); });
}

Sighting Session::Play(Move move) {
    return memory.Enter([&] {
        // Only the difference from the last move is sent. As held lies in Game, a restore brings
        // it back together with the rest of the game's state.
        move.ForChangesFrom(std::exchange(game->held, move),
                            [&](Key key, bool down) { game->driver.Hold(key, down); });
        game->driver.Step(kTicksPerMove);
        game->driver.TakeJournal();
        return game->See();
    });
}

std::vector<Move> Session::AwaitPlay(Sighting& seen) {
    std::vector<Move> moves;
    // Plays at least one move, even if play is already on. Reaching the limit raises no error; the
    // caller has to look at seen.status.
    do {
        seen = Play(moves.emplace_back());
    } while (seen.status != Sighting::Status::Playing && moves.size() < kLongestWait);
    return moves;
}

void Session::Place(Vec2 feet) {
    memory.Enter([&] { Hero().SetPosition(feet); });
}

void Session::Kill() {
    memory.Enter([&] { Hero().DeadFull(); });
}

// Repeated calls multiply: 0.9 twice leaves 0.81 in game->reach, which the next Survey hands to
// the map. For a reach of 0.81 both speeds fall to 0.9 of what they were, so height and length
// each fall to 0.9 * 0.9 = 0.81.
void Session::Weaken(float reach) {
    memory.Enter([&] {
        game->reach *= reach;
        // A jump's height goes with the square of its speed, and its length with both speeds.
        Hero().jumpTakeOffSpeed *= std::sqrt(reach);
        // No slower in an endless run, where the wall would catch up.
        if (!GameController::endless) Hero().moveSpeed *= std::sqrt(reach);
        // A spring's throw is a multiple of the jump, but asks for no skill.
        for (int wave = 0; wave < LevelView::WaveCount(); ++wave) {
            // Dividing by the same root cancels the weaker jump in that product.
            for (Springs* spring : LevelView::FindAll<Springs>(wave)) spring->force /= std::sqrt(reach);
        }
    });
}

WaveSurvey Session::Survey(Footing footing) {
    // LookAround fills lists inside Game, so it needs the arena. The survey copies them outside
    // Enter, into memory that a restore leaves alone.
    memory.Enter([&] { game->LookAround(footing); });
    const Rect area = game->area;
    WaveSurvey survey{
        .wave = GameController::instance->wave,
        .area = area,
        .map = {{area.min, area.max + Vec2{0, kHeadroom}}, GameController::inWater, game->reach},
        .checkPoints = game->checkPoints,
        .exit = game->exit,
        .water = GameController::inWater,
        .endless = GameController::endless,
        .boss = GameController::boss};
    for (const auto& [bounds, filling] : game->solids) survey.map.AddSolid(bounds, filling);
    for (const Collider* star : game->stars)
        survey.stars.push_back(memory.Enter([&] { return star->Bounds(); }));

    Snapshot untouched;
    // Saved after LookAround, or restoring would take back the list of rides being walked. The map
    // lies outside the game's memory, so it keeps what each ride adds while the game starts the
    // next one afresh.
    Save(untouched);
    for (size_t i = 0; i < game->rides.size() && !survey.water; ++i) {
        TryRide(*game->rides[i], survey.map,
                footing == Footing::Lasting ? kThoroughRidePatience : kRidePatience);
        Restore(untouched);
    }
    return survey;
}

void Session::TryRide(const Collider& ride, WaveMap& map, int patience) {
    // Held above it for a moment: a platform far from the hero sleeps, and catches up with its time on
    // waking.
    for (int tick = 0; tick < kWakingTicks; ++tick) {
        const Vec2 above = memory.Enter([&] {
            game->driver.Step();
            const Rect bounds = ride.Bounds();
            Hero().SetPosition({bounds.Centre().x, bounds.max.y + kDrop});
            Hero().Object().Get<Body>()->SetVelocity({});
            return Hero().Position();
        });
        // If the map has the hero's place closed at any of these ticks, the ride adds nothing.
        if (!map.Open(map.CellAt(above))) return;
    }
    std::vector<bool> visited(map.CellCount());
    // Ends after 25 seconds, or sooner once no new cell has been noted for `patience` ticks. With
    // the shorter patience, a last new cell at second 4 ends the ride at second 5.5.
    for (int tick = 0, lastNews = 0; tick < kLongestRide && tick - lastNews < patience; ++tick) {
        const Sighting seen = memory.Enter([&] {
            game->driver.Step();
            return game->See();
        });
        if (seen.status != Sighting::Status::Playing) return;
        // A hero in the air and not rising is neither carried nor thrown, so the cell is not noted
        // and the patience keeps running out.
        if (!seen.grounded && seen.velocity.y <= 0) continue;
        // Lift is noted on later passes through a cell too, as they may bring a different amount,
        // but only the first pass is news.
        map.AddLift(seen.position, seen.lift);
        if (const int cell = map.CellAt(seen.position); !visited[cell]) {
            visited[cell] = true;
            lastNews = tick;
        }
    }
}
