// Recordings of input that win the levels, and what it takes for one to count. See docs/routes.md.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/level/ChosenLevel.h"
#include "playtest/Driver.h"

/// Fingers change no faster than this.
constexpr int kTicksPerMove = 6;

/// The tutorial, then the five maps in playing order.
std::vector<TestLevel> CampaignLevels();
TestLevel AsTestLevel(const LevelId& level);
/// As "snow:3", or the level file's path.
std::string NameOf(const TestLevel& level);
/// Reads "snow:3" or the path of a level file, which is played in the theme of the folder that it is in.
TestLevel ParseLevelOrFile(const std::string& text);
/// tests/routes/THEME/NN.route; for a level file, the same name beside it.
std::filesystem::path RouteFile(const TestLevel& level);
/// The level alone, as `playtest --level` runs it, but storing nothing.
Options OptionsFor(const TestLevel& level);

struct Replay {
    struct Footprint {
        int wave = 0, health = 0;
        Vec2 position;
    };

    std::string fault;             ///< Why the route does not count; empty when it does.
    std::vector<Footprint> trail;  ///< One for each tick of play.
    int hits = 0;

    float Seconds() const { return float(trail.size()) / Time::kTicksPerSecond; }
};

/// Plays a route in a game of its own.
Replay ReplayRoute(const TestLevel& level, const std::filesystem::path& route);
