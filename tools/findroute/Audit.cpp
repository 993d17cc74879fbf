/*
 * Replays a level's route once, saving the session at the start and the latest playing moment of
 * each stretch, and then tests the level from those snapshots. One check kills the hero at each
 * respawn point and lets the search play on to the finish. The other compares distance fields over
 * a wave's map to find floors with no way out. Both use a single session that every trial changes,
 * so each trial must begin by restoring a snapshot.
 */
#include "findroute/Audit.h"

#include <fmt/format.h>
#include "engine/base/InputError.h"
#include "routes/Route.h"

namespace {

using Status = Sighting::Status;

/// Places this near to each other are one.
constexpr float kNear = 1.1f;

/// The part of a route that is played with one respawn point.
struct Stretch {
    // What was seen on the stretch's first move; it is not updated later, unlike `last`.
    Sighting seen;
    Session::Snapshot first, last;
    bool opensWave = false;
};

std::vector<Stretch> FollowRoute(Session& session, const TestLevel& level) {
    std::vector<Stretch> stretches;
    Sighting seen;
    for (const Move move : ReadMoves(RouteFile(level))) {
        seen = session.Play(move);
        // Moves that end outside play start no stretch and are not saved, so both snapshots are of
        // moments in play.
        if (seen.status != Status::Playing) continue;
        // Coming back to an earlier respawn point starts another stretch, since only the latest
        // one is compared.
        if (stretches.empty() || stretches.back().seen.respawn != seen.respawn) {
            // Worked out before the push, after which `back` would be the new stretch itself.
            const bool opensWave = stretches.empty() || stretches.back().seen.wave != seen.wave;
            stretches.push_back({.seen = seen, .opensWave = opensWave});
            session.Save(stretches.back().first);
        }
        // Overwritten on every move in play, so it ends up as the last one before the respawn
        // point changes or play ends.
        session.Save(stretches.back().last);
    }
    // A route that stops short would leave the later waves unchecked, so it counts as an error and
    // not as a finding.
    if (seen.status != Status::Won) throw InputError(RouteFile(level).string(), "the level is not won");
    return stretches;
}

/// Kills the hero and searches on to the finish. Returns what stands in the way, if anything.
std::string DieAndFinish(Session& session, const SearchSettings& settings, float reach) {
    session.Kill();
    WaveSearch::Result result;
    session.AwaitPlay(result.end);
    if (result.end.status != Status::Playing) return "play never goes on";
    session.Weaken(reach);
    // Each search goes on from where the one before it ended, until one reports a fault or play is
    // over. An empty fault is what the caller takes for success.
    while (result.fault.empty() && result.end.status == Status::Playing)
        result = WaveSearch(session, result.end, {}, settings).Run();
    return result.fault;
}

/// The places to stand that `wanted` holds for, with neighbours joined.
template <class Wanted>
std::vector<Rect> Floors(const WaveMap& map, Wanted wanted) {
    // Each cell joins the first box near enough, and boxes are not merged with each other. Feet at
    // 3, 4 and 5 on one height make a single box from 3 to 5, while feet at 7 are more than 1.1
    // away and start another.
    std::vector<Rect> floors;
    for (int cell = 0; cell < map.CellCount(); ++cell) {
        if (!map.Open(cell) || !map.Floor(cell) || !wanted(cell)) continue;
        const Vec2 feet = map.FeetIn(cell);
        const auto floor = std::ranges::find_if(
            floors, [&](const Rect& known) { return known.Grown(kNear).Contains(feet); });
        if (floor == floors.end()) {
            floors.push_back({feet, feet});
        } else {
            *floor = {{std::min(floor->min.x, feet.x), floor->min.y},
                      {std::max(floor->max.x, feet.x), feet.y}};
        }
    }
    return floors;
}

}  // namespace

bool CheckRespawns(const TestLevel& level, SearchSettings settings, float reach) {
    // Stars are not asked for, as only reaching the finish matters here. The settings are a copy,
    // so the caller's stay as they were.
    settings.needsStars = false;
    Session session(level);
    const std::vector<Stretch> stretches = FollowRoute(session, level);
    int tried = 0, failed = 0;
    for (const Stretch& stretch : stretches) {
        session.Restore(stretch.first);
        const WaveSurvey survey = session.Survey();
        if (!survey.exit) continue;
        // The position is used only in the message. Where the hero comes back is decided by the
        // state the session is in, so the caller must set that up first.
        const auto check = [&](Vec2 respawn) {
            ++tried;
            const std::string fault = DieAndFinish(session, settings, reach);
            if (fault.empty()) return;
            ++failed;
            // Printed relative to the corner of the wave's area, with waves counted from 1.
            const Vec2 at = respawn - survey.area.min;
            fmt::print("{}: NO WAY ON from wave {} at {:.1f} {:.1f}: {}\n", NameOf(level), survey.wave + 1,
                       at.x, at.y, fault);
        };
        // As late as can be, when the most has been broken and spent.
        session.Restore(stretch.last);
        check(stretch.seen.respawn);

        // Flags belong to the wave, so they are gone through once, from the stretch that opens it,
        // and not again for every respawn point in it.
        if (!stretch.opensWave) continue;
        for (const Vec2 flag : survey.checkPoints) {
            const auto takesIt = [&](const Stretch& other) {
                return Distance(other.seen.respawn, flag) < kNear;
            };
            // A flag that the route itself took has a stretch of its own and is tried there.
            if (std::ranges::any_of(stretches, takesIt)) continue;
            // The trial before this one killed the hero and played on, so the wave's start has to
            // be brought back for each flag.
            session.Restore(stretch.first);
            session.Place(flag);
            // One empty move lets the game run with the hero at the flag before he is killed.
            session.Play({});
            check(flag);
        }
    }
    fmt::print("{}: finished from {} of {} respawn points\n", NameOf(level), tried - failed, tried);
    return failed == 0;
}

bool CheckPockets(const TestLevel& level, float reach) {
    Session session(level);
    size_t traps = 0;
    for (const Stretch& stretch : FollowRoute(session, level)) {
        if (!stretch.opensWave) continue;
        session.Restore(stretch.first);
        session.Play({});
        session.Weaken(reach);
        const WaveSurvey survey = session.Survey(Session::Footing::Lasting);
        // In an endless run the wall ends every stay.
        if (!survey.exit || survey.endless) continue;

        const Rect& area = survey.area;
        // A strip one unit high just under the area; reaching it stands for falling into a pit.
        const Rect below{area.min - Vec2{0, 1}, {area.max.x, area.min.y}};
        // The first two fields allow only climbs that the map's lift accounts for. The third also
        // allows the others at a surcharge, so it fails only where terrain closes the way.
        const DistanceField toGate(survey.map, *survey.exit, DistanceField::Ways::Explained),
            toPit(survey.map, below, DistanceField::Ways::Explained), byAnyMeans(survey.map, *survey.exit);
        const auto leads = [](const DistanceField& field, int cell) {
            return field.From(cell, 0) < DistanceField::kUnreachable;
        };
        // What terrain shuts off altogether cannot be got into either.
        const auto stranded = [&](int cell) { return leads(byAnyMeans, cell) && !leads(toGate, cell); };
        // A stranded floor from which the hero can still drop into a pit is no pocket, since the
        // fall ends the stay.
        const auto pockets =
            Floors(survey.map, [&](int cell) { return stranded(cell) && !leads(toPit, cell); });
        for (const Rect& floor : pockets) {
            fmt::print("{}: POCKET in wave {} from {:.0f} to {:.0f} at height {:.0f}\n", NameOf(level),
                       survey.wave + 1, floor.min.x - area.min.x, floor.max.x - area.min.x,
                       floor.max.y - area.min.y);
        }
        // Only a remark: these floors do not add to the count and do not fail the check.
        if (pockets.empty() && !Floors(survey.map, stranded).empty())
            fmt::print("{}: in wave {} a pit may be the only way on\n", NameOf(level), survey.wave + 1);
        traps += pockets.size();
    }
    fmt::print("{}: {} pockets\n", NameOf(level), traps);
    return traps == 0;
}
