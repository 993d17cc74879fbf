#include "findroute/WaveSearch.h"

#include <fmt/format.h>
#include "findroute/Whim.h"
#include "routes/Route.h"

namespace {

using Status = Sighting::Status;

constexpr int kTriesAtOnce = 4;
/// A snapshot is kept where it saves replaying this many moves, as long as there is room.
constexpr int kSnapshotSpacing = 10;
constexpr size_t kSnapshotRoom = 400 << 20;
constexpr int kLongestWalkOut = 30 * Time::kTicksPerSecond / kTicksPerMove;

// What a moment costs beside the ticks that are left. Time spent counts for less than time left, which makes
// the search greedy; against a boss, staying alive is progress.
constexpr float kTimeWeight = 0.25f, kBossTimeWeight = -0.02f;
constexpr int kHeartCost = 300, kBossHeartCost = 12000, kAirCost = 10;
/// Added to the moments of a flight that ended in death.
constexpr int kDoomCost = 300;

std::vector<Vec2> InWorld(std::vector<Vec2> cells, const Rect& area) {
    for (Vec2& cell : cells) cell += area.min;
    return cells;
}

WaveSurvey SurveyFor(Session& session, const SearchSettings& settings) {
    WaveSurvey survey = session.Survey();
    if (!settings.needsStars) survey.stars.clear();
    return survey;
}

/// A press on the very tick of a landing lifts the hero and leaves both jumps. No player can count on that.
bool IsFluke(const Moment& moment) {
    const Sighting& seen = moment.seen;
    return moment.move.jump && !seen.grounded && seen.velocity.y > 0 && !seen.jumpedThisFlight;
}

/// A moment in the air is worth no more than where it came down. The map takes a platform to be everywhere on
/// its way at once, so leaps into thin air would otherwise look like the best moments of all.
void JudgeFlights(std::span<Moment> played, bool died) {
    int landing = 0;
    for (int i = int(played.size()) - 1; i >= 0; --i) {
        Moment& moment = played[i];
        if (moment.seen.grounded) {
            landing = moment.cost;
            died = false;
        }
        moment.cost = died ? moment.cost + kDoomCost : std::max(moment.cost, landing);
    }
}

}  // namespace

WaveSearch::WaveSearch(Session& session, const Sighting& start, std::vector<Vec2> waypoints,
                       const SearchSettings& settings)
    : session(session),
      survey(SurveyFor(session, settings)),
      guide(survey, InWorld(std::move(waypoints), survey.area)),
      patience(settings.patience * 1000),
      starsBefore(start.stars),
      random(settings.seed) {
    Moment first{.seen = start};
    first.seen.starsTaken = 0;
    first.cost = first.ticksLeft = guide.TicksLeft(first.seen, {});
    session.Save(snapshots[archive.Add(first)]);
}

WaveSearch::Result WaveSearch::Run() {
    while (fruitlessTries < patience) {
        const int from = archive.Choose();
        const Session::Snapshot& snapshot = GoTo(from);
        for (int i = 0; i < kTriesAtOnce; ++i) {
            if (i > 0) session.Restore(snapshot);
            if (Try(from)) return result;
        }
    }
    return {archive.MovesTo(nearest), archive[nearest].seen, DescribeDeadEnd()};
}

const Session::Snapshot& WaveSearch::GoTo(int moment) {
    std::vector<Move> moves;
    int saved = moment;
    for (; !snapshots.contains(saved); saved = archive[saved].parent) moves.push_back(archive[saved].move);
    session.Restore(snapshots[saved]);
    if (moves.empty()) return snapshots[saved];
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) session.Play(*move);
    session.Save(scratch);
    if (moves.size() >= kSnapshotSpacing && snapshotBytes < kSnapshotRoom) {
        snapshots[moment] = scratch;
        snapshotBytes += scratch.bytes.size();
    }
    return scratch;
}

bool WaveSearch::Try(int from) {
    ++fruitlessTries;
    Whim whim(survey, random);
    std::vector<Moment> played;
    Moment now = archive[from];
    // A try goes on to the landing, which is what shows whether a jump was any good.
    const auto inFlight = [&] {
        return !now.seen.grounded && !survey.water && std::ssize(played) < 2 * whim.Length();
    };
    while (std::ssize(played) < whim.Length() || inFlight()) {
        now = Follow(now, whim.Choose(now.seen, guide.Heading(now.seen, now.progress), now.move));
        if (now.seen.status != Status::Playing || (!survey.water && IsFluke(now))) break;
        played.push_back(now);
    }

    const bool ended = now.seen.status != Status::Playing;
    fatalTries += now.seen.status == Status::Lost;
    if (!survey.water) JudgeFlights(played, now.seen.status == Status::Lost);
    for (size_t i = 0; i < played.size(); ++i) {
        played[i].parent = from;
        from = archive.Add(played[i]);
        if (played[i].ticksLeft < archive[nearest].ticksLeft && (played[i].seen.grounded || survey.water)) {
            nearest = from;
            fruitlessTries = fatalTries = 0;
        }
    }
    now.parent = from;
    return ended && guide.HasAllStars(now.progress) && SeeOut(now);
}

bool WaveSearch::SeeOut(const Moment& last) {
    std::vector<Move> moves{last.move};
    Sighting seen = last.seen;
    while (seen.status == Status::Waiting && moves.size() < kLongestWalkOut)
        seen = session.Play(moves.emplace_back());
    const bool through =
        seen.status == Status::Won || (seen.status == Status::Playing && seen.wave != survey.wave);
    if (!through || seen.stars < starsBefore + std::ssize(survey.stars)) return false;
    result = {archive.MovesTo(last.parent), seen};
    result.moves.insert(result.moves.end(), moves.begin(), moves.end());
    return true;
}

Moment WaveSearch::Follow(const Moment& before, Move move) {
    Moment next{.move = move, .moves = before.moves + 1, .seen = session.Play(move)};
    next.progress = guide.Advance(before.progress, next.seen);
    next.ticksLeft = guide.TicksLeft(next.seen, next.progress);
    next.cost = next.ticksLeft +
                int(float(next.moves * kTicksPerMove) * (survey.boss ? kBossTimeWeight : kTimeWeight)) +
                (archive[0].seen.health - next.seen.health) * (survey.boss ? kBossHeartCost : kHeartCost) +
                (next.seen.grounded ? 0 : kAirCost);
    return next;
}

std::string WaveSearch::DescribeDeadEnd() const {
    const Moment& moment = archive[nearest];
    const Vec2 at = moment.seen.position - survey.area.min;
    return fmt::format(
        "stuck in wave {} at {:.1f} {:.1f} with {} hearts, on the way to {}; {}% of the tries since then "
        "were fatal",
        survey.wave + 1, at.x, at.y, moment.seen.health, guide.DescribeNextGoal(moment.seen, moment.progress),
        100 * fatalTries / std::max(1, fruitlessTries));
}
