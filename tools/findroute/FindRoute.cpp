/*
 * Keeps a route that still replays without fault, and otherwise searches for a new one from the
 * level's start. Each wave's search picks up where the last one ended, until play stops or a wave
 * reports a fault. The result is written under the stuck name and takes the route's name only
 * after a replay from that file succeeds, so a failed search leaves an existing route as it was.
 */
#include "findroute/FindRoute.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include "engine/base/InputError.h"
#include "routes/Route.h"

namespace fs = std::filesystem;

namespace {

using Waypoints = std::map<int, std::vector<Vec2>>;  // By wave.

Waypoints ReadWaypoints(const fs::path& file) {
    Waypoints waypoints;
    std::ifstream in(file);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // Without a '#', find gives npos and the whole line is read. A line left with nothing but
        // blanks is skipped, yet still counts toward the number in the error.
        std::istringstream words(line.substr(0, line.find('#')));
        if ((words >> std::ws).eof()) continue;
        int wave = 0;
        Vec2 cell;
        if (!(words >> wave >> cell.x >> cell.y) || wave < 1)
            throw InputError(file, lineNumber, "a waypoint is WAVE X Y, with waves counted from 1");
        // Wave 1 in the file is wave 0 here; within a wave the file's order is kept.
        waypoints[wave - 1].push_back(cell);
    }
    return waypoints;
}

WaveSearch::Result Search(const TestLevel& level, const Waypoints& waypoints,
                          const SearchSettings& settings) {
    Session session(level);
    WaveSearch::Result whole;
    whole.moves = session.AwaitPlay(whole.end);
    if (whole.end.status != Sighting::Status::Playing) whole.fault = "play never begins";
    while (whole.fault.empty() && whole.end.status == Sighting::Status::Playing) {
        const auto given = waypoints.find(whole.end.wave);
        WaveSearch::Result wave =
            WaveSearch(session, whole.end, given == waypoints.end() ? std::vector<Vec2>() : given->second,
                       settings)
                .Run();
        // The end and the fault wanted are those of the latest wave, so the earlier moves are put
        // in front of its own.
        wave.moves.insert(wave.moves.begin(), whole.moves.begin(), whole.moves.end());
        whole = std::move(wave);
    }
    return whole;
}

void Report(const TestLevel& level, const char* how, const Replay& replay) {
    fmt::print("{}: {}, {:.1f} s of play, {} hits taken\n", NameOf(level), how, replay.Seconds(),
               replay.hits);
}

}  // namespace

bool FindRoute(const TestLevel& level, const SearchSettings& settings, bool renew) {
    const fs::path route = RouteFile(level), stuck = fs::path(route).replace_extension(".stuck");
    fs::remove(stuck);
    if (const Replay old = renew ? Replay{.fault = "not wanted"} : ReplayRoute(level, route);
        old.fault.empty()) {
        Report(level, "kept", old);
        return true;
    }

    const WaveSearch::Result found =
        Search(level, ReadWaypoints(fs::path(route).replace_extension(".waypoints")), settings);
    create_directories(absolute(route).parent_path());
    std::ofstream(stuck) << RouteText(found.moves);
    // Only a game that has never been saved and restored can vouch for the route.
    const Replay replay = found.fault.empty() ? ReplayRoute(level, stuck) : Replay{.fault = found.fault};
    if (!replay.fault.empty()) {
        fmt::print("{}: NO ROUTE: {}\n", NameOf(level), replay.fault);
        return false;
    }
    fs::rename(stuck, route);
    Report(level, "found", replay);
    return true;
}
