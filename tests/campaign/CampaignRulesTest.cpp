// The rules that every level and every map of the campaign keeps.

#include <gmock/gmock.h>

#include <set>

#include "core/progress/DataPlayer.h"
#include "engine/assets/Assets.h"
#include "player/gates/CheckPoint.h"
#include "player/gates/Gate.h"
#include "player/hero/PlayerPlatformerController.h"
#include "routes/LevelView.h"
#include "routes/Route.h"
#include "scenes/level/file/LevelFile.h"

namespace {

using Mode = GameController::Mode;
using Names = std::set<std::string_view>;

/// What each map brings in; the desert brings nothing new.
const std::array<Names, kThemeNames.size()> kNewKinds{
    Names{"MushroomCap",   "InsectBorrowed", "Beetle",    "PipEater",    "Gerogero",
          "Snail",         "JellyFish",      "Octopus",   "Platform",    "PlatformAuto",
          "PlatformTween", "Brick",          "BrickIdle", "BrickGround", "Springs",
          "ItemBumerang",  "Heart",          "Alive",     "Buff",        "Egg"},
    Names{"Kong", "Blowit", "PorcupineFish", "Dolphin", "BrickGlass", "PlatformFade", "PlatformOneWay",
          "Seesaw", "BearTrap"},
    Names{"Bat", "Spider", "CuttleFish", "StarFish", "Collapse", "Mace1", "GridPlatform"},
    Names{"BroomStick", "Pig", "Surfer", "SwordFish", "SawTrap", "RoundTrap", "Arrow", "PlatformAround",
          "Box", "Rotate"},
    Names{}};
// These can hurt the hero though their container is not Enemies, so the spacing rule below has to
// know them by name. A trap of a new kind must be added here to be held to it.
const Names kTraps{"BearTrap", "Collapse", "Mace1", "SawTrap", "RoundTrap", "Arrow"};

std::vector<Cell> CellsOf(const WaveFile& wave, const Names& kinds) {
    std::vector<Cell> cells;
    for (const Thing& thing : wave.things) {
        if (kinds.contains(thing.kind->name)) cells.push_back(thing.cell);
    }
    return cells;
}

size_t Count(const LevelFile& level, std::string_view kind) {
    size_t count = 0;
    for (const WaveFile& wave : level.waves) count += CellsOf(wave, {kind}).size();
    return count;
}

float Apart(Cell a, Cell b) {
    return std::hypot(float(a.x - b.x), float(a.y - b.y));
}

std::string Where(Cell cell) {
    return fmt::format("at ({}, {})", cell.x, cell.y);
}

std::string TestName(const LevelId& id) {
    return fmt::format("{}{}", NameOf(id.theme), id.number);
}

std::vector<LevelId> LevelsBeforeTheBoss() {
    std::vector<LevelId> levels;
    for (size_t theme = 0; theme < kThemeNames.size(); ++theme) {
        for (int number = 1; number < LevelId::kPerMap; ++number) levels.push_back({Theme(theme), number});
    }
    return levels;
}

// Holds one campaign level twice over: `alone` names it for playing and `level` is its parsed
// file, so a rule can be checked in play, on the file or against both.
class EveryLevel : public testing::TestWithParam<LevelId> {
protected:
    const TestLevel alone{std::string(NameOf(GetParam().theme)), GetParam().number};
    const LevelFile level = LevelFile::Load(LevelFile::PathOf(GetParam()));
};

TEST_P(EveryLevel, IsLaidOutFairly) {
    EXPECT_EQ(Count(level, "Star"), 3u);
    EXPECT_EQ(Count(level, "FinishGate"), 1u);
    for (const WaveFile& wave : level.waves) {
        SCOPED_TRACE(fmt::format("wave {}", &wave - level.waves.data() + 1));
        std::vector<Cell> respawns = CellsOf(wave, {"CheckPoint"});
        respawns.push_back(wave.start);
        for (const Thing& thing : wave.things) {
            if (thing.kind->container != Kind::Container::Enemies && !kTraps.contains(thing.kind->name))
                continue;
            for (const Cell respawn : respawns)
                EXPECT_GE(Apart(thing.cell, respawn), 5)
                    << thing.kind->name << " " << Where(thing.cell) << " is near a respawn point";
        }
        for (const Cell gate : CellsOf(wave, {"Gate", "FinishGate"})) {
            for (const Cell star : CellsOf(wave, {"Star"}))
                EXPECT_GE(Apart(gate, star), 4) << "a star is near the gate " << Where(gate);
            // Five cells under the gate must be solid: one at (10, 4) needs 8 to 12 in row 3.
            for (int dx = -2; dx <= 2; ++dx)
                EXPECT_TRUE(wave.grid.Solid(gate.x + dx, gate.y - 1))
                    << "the gate needs firm ground " << Where(gate);
        }
        if (&wave != level.waves.data()) {
            // The later waves are walked into, so the two cells next to the start need ground
            // below and space above. A start in the left half looks right: from x 3 it checks 4
            // and 5.
            const int inward = wave.start.x < wave.grid.Width() / 2 ? 1 : -1;
            for (const int x : {wave.start.x + inward, wave.start.x + 2 * inward})
                EXPECT_TRUE(wave.grid.Solid(x, wave.start.y - 1) && !wave.grid.Solid(x, wave.start.y))
                    << "the hero needs level ground to walk in on";
        }
        for (int x = 0; x < wave.grid.Width(); ++x) {
            // Ground that reaches the bottom row has to fill at least the lowest three rows; a
            // column open at the bottom passes as it is.
            EXPECT_TRUE(!wave.grid.Solid(x, 0) || (wave.grid.Solid(x, 1) && wave.grid.Solid(x, 2)))
                << "thumbs would hide the ground in column " << x;
        }
    }
}

TEST_P(EveryLevel, IsPacedByItsRoute) {
    const Replay replay = ReplayRoute(alone, RouteFile(alone));
    EXPECT_THAT(replay.Seconds(), testing::AllOf(testing::Ge(35), testing::Le(90)));

    size_t respawnPoints = 0;
    int secondsGiven = 0;
    for (const WaveFile& wave : level.waves) {
        // The one is the wave's own start. At 25 seconds to a point, a route of 60 seconds needs
        // at least three of them.
        respawnPoints += 1 + CellsOf(wave, {"CheckPoint"}).size();
        secondsGiven += wave.countDown;
    }
    EXPECT_LE(replay.Seconds() / float(respawnPoints), 25) << "checkpoints are too far apart";
    // Without a countdown there are no timed ticks, and the ratio below would divide by zero.
    if (secondsGiven == 0) return;
    const auto timedTicks = std::ranges::count_if(
        replay.trail, [&](const auto& step) { return level.waves[size_t(step.wave)].countDown > 0; });
    // Sets the clock's time against the ticks the route spends in timed waves: 20 seconds of play
    // there call for 27 to 37 on the clock.
    EXPECT_NEAR(secondsGiven * Time::kTicksPerSecond / double(timedTicks), 1.6, 0.25);
}

TEST_P(EveryLevel, LeavesARespawnedHeroInPeace) {
    Driver driver(OptionsFor(alone));
    // Waits out entries and respawns, for at most 20 seconds. FAIL needs a function that returns
    // nothing, and it leaves just the lambda.
    const auto awaitPlay = [&] {
        for (int tick = 0; tick < 20 * Time::kTicksPerSecond; ++tick) {
            driver.Step();
            if (GameController::Playing() && !Hero().dead && !Hero().win) return;
        }
        FAIL() << "play never goes on";
    };
    const auto visit = [&](const Component& place) {
        Hero().SetPosition(place.Position());
        driver.Step(kTicksPerMove);
    };
    const auto dieAndIdle = [&](int wave) {
        // A life is put back ahead of each kill, so that dying at the start and at every flag does
        // not run the stock down.
        ++DataPlayer::alive;
        Hero().DeadFull();
        awaitPlay();
        SCOPED_TRACE(LevelView::Describe(wave, Hero().Position()));
        // Long enough for a patrol to come round. An endless run does not let him stand.
        const int ticks = (GameController::endless ? 1 : 10) * Time::kTicksPerSecond;
        int tick = 0;
        for (; tick < ticks && Hero().Health() == PlayerPlatformerController::kFullHealth; ++tick)
            driver.Step();
        ASSERT_EQ(tick, ticks) << "he is hurt";
    };

    // The order matters: the start is tried before a flag is touched, as a flag becomes the new
    // respawn point, and the gates come last because they lead to the next wave. The wave number
    // is asserted at the top, so a gate that led nowhere shows at once.
    for (int wave = 0; wave < std::ssize(level.waves); ++wave) {
        awaitPlay();
        ASSERT_EQ(GameController::instance->wave, wave);
        dieAndIdle(wave);
        for (const CheckPoint* flag : LevelView::FindAll<CheckPoint>(wave)) {
            visit(*flag);
            ASSERT_EQ(GameController::instance->checkPoint, flag->Position());
            dieAndIdle(wave);
        }
        for (const Gate* gate : LevelView::FindAll<Gate>(wave)) visit(*gate);
    }
}

TEST_P(EveryLevel, TakesMoreThanHoldingRightForThreeStars) {
    if (GetParam().Global() <= 2) return;
    // In ticks between presses: never, single jumps, and air jumps at two rhythms.
    for (const int rhythm : {0, 54, 24, 12}) {
        Driver driver(OptionsFor(alone));
        for (int tick = 0; tick < 120 * Time::kTicksPerSecond && !GameController::instance->Ended();
             tick += kTicksPerMove) {
            if (GameController::Playing()) {
                // An endless run carries him along by itself, so holding right is for the other
                // modes.
                if (!GameController::endless) driver.Hold(Key::Right, true);
                // Down for a move that begins on a multiple of the rhythm and up otherwise. Rhythm
                // 0 must be ruled out first, as the remainder would divide by it.
                driver.Hold(Key::Jump, rhythm > 0 && tick % rhythm == 0);
            } else {
                driver.Hold(Key::Right, false);
            }
            driver.Step(kTicksPerMove);
        }
        EXPECT_LT(GameController::instance->Stars(), 3) << "jumping every " << rhythm << " ticks";
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryLevel, testing::ValuesIn(LevelsBeforeTheBoss()),
                         [](const auto& test) { return TestName(test.param); });

// Holds the levels of one map without its arena, which is loaded apart where it is needed.
class EveryMap : public testing::TestWithParam<Theme> {
protected:
    void SetUp() override {
        for (int number = 1; number < LevelId::kPerMap; ++number)
            levels.push_back(LevelFile::Load(LevelFile::PathOf({GetParam(), number})));
    }
    // Counts levels, not waves: one with two fitting waves adds one.
    auto LevelsWith(const std::function<bool(const WaveFile&)>& test) const {
        return std::ranges::count_if(
            levels, [&](const LevelFile& level) { return std::ranges::any_of(level.waves, test); });
    }

    std::vector<LevelFile> levels;
};

TEST_P(EveryMap, HasEveryModeAndEndsInAnArena) {
    EXPECT_GE(LevelsWith([](const WaveFile& wave) { return wave.mode == Mode::ENDLESS; }), 1);
    EXPECT_GE(LevelsWith([](const WaveFile& wave) { return wave.mode == Mode::WATER; }), 1);
    EXPECT_GE(LevelsWith([](const WaveFile& wave) { return wave.countDown > 0; }), 1);
    EXPECT_GE(std::ranges::count_if(levels, [](const LevelFile& level) { return level.waves.size() > 1; }),
              3);
    // An equivalence that leans on the order of the themes: Forest and Snow may have no shadowed
    // wave, and from Cave on a map must have one.
    EXPECT_EQ(LevelsWith([](const WaveFile& wave) { return wave.shadow; }) > 0, GetParam() >= Theme::Cave);

    const LevelFile arena = LevelFile::Load(LevelFile::PathOf({GetParam(), LevelId::kPerMap}));
    const WaveFile& wave = arena.waves.front();
    EXPECT_EQ(wave.mode, Mode::BOSS);
    EXPECT_EQ(Count(arena, "Star"), 0u);
    EXPECT_EQ(wave.Clearance({wave.start.x + 10, wave.start.y}, {0, -1}, 1), 0)
        << "a respawn may be moved there";
    // Free cells to the left, the start itself and free cells to the right, so 4 and 20 make 25. A
    // side with no wall within 30 cells counts as 30, which brings the sum above the limit.
    const int width = wave.Clearance(wave.start, {-1, 0}, 30).value_or(30) + 1 +
                      wave.Clearance(wave.start, {1, 0}, 30).value_or(30);
    EXPECT_TRUE(width >= 24 && width <= 30) << "the arena is " << width << " wide";
}

TEST_P(EveryMap, UsesItsNewKindsTwiceAndNoLaterOnes) {
    // Starts at the map itself: its own new kinds must be in two levels or more, those of later
    // maps in none, and earlier ones are not looked at.
    for (size_t map = size_t(GetParam()); map < kNewKinds.size(); ++map) {
        for (const std::string_view kind : kNewKinds[map]) {
            // A misspelt name would be found in no level and so pass for a later map; this catches
            // it.
            ASSERT_TRUE(FindKind(kind)) << kind;
            const auto uses =
                LevelsWith([&](const WaveFile& wave) { return !CellsOf(wave, {kind}).empty(); });
            EXPECT_TRUE(Theme(map) == GetParam() ? uses >= 2 : uses == 0)
                << kind << " is in " << uses << " levels";
        }
    }
}

/// The arenas hold no star, so a loading tip that promises three of them leaves the bosses out.
TEST(Tips, PromiseThreeStarsOnlyOutsideTheBossFights) {
    std::vector<std::string> tips;
    Assets::Data("config/GameConfig")["listTips"].Read(tips);
    using testing::HasSubstr;
    // A tip passes if it does not speak of three stars or if it names the boss too.
    EXPECT_THAT(tips,
                testing::Each(testing::AnyOf(testing::Not(HasSubstr("three stars")), HasSubstr("boss"))));
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryMap,
                         testing::Values(Theme::Forest, Theme::Snow, Theme::Cave, Theme::House,
                                         Theme::Desert),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

}  // namespace
