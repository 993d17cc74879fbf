/*
 * Builds the names of analytics events from a level number and the name of the selected map, and
 * passes them to SendLogEvent. Each sender asks MapName first and drops the event when the answer
 * is empty, so callers need no test of their own.
 */
#include "core/level/LevelEvents.h"

#include <fmt/format.h>

#include "core/progress/Database.h"
#include "services/analytics/ProjectFirebase.h"

namespace {

/// Empty when there is nothing to report, or nobody to report to.
std::string_view MapName() {
    return ProjectFirebase::instance && Database::Selected() ? NameOf(Database::Selected()->typeMap)
                                                             : std::string_view();
}

}  // namespace

// The level is padded to two digits: 3 becomes 03, while 12 stays 12.
void LevelEvents::Send(std::string_view prefix, int level) {
    if (const auto map = MapName(); !map.empty())
        SendLogEvent(fmt::format("{}{:02}_TYPE_MAP_{}", prefix, level, map));
}

void LevelEvents::SendThrow(int level) {
    if (const auto map = MapName(); !map.empty())
        SendLogEvent(fmt::format("SHOOT_BOOMERANG_LEVEL_{:02}_MAP_{}", level, map));
}

void LevelEvents::SendCoins(int level, int coins) {
    if (const auto map = MapName(); !map.empty()) {
        SendLogEvent(fmt::format("EARN_COIN_LEVEL_{:02}_MAP_{}", level, map), "Coin", std::to_string(coins));
    }
}

void LevelEvents::SendDeath(int level, float x, float y) {
    if (const auto map = MapName(); !map.empty()) {
        // Here the level is not padded. The position is rounded, so 12.7 and -3.2 are sent as "13,
        // -3".
        SendLogEvent(fmt::format("DEAD_LEVEL_{}_MAP_{}", level, map), "Position",
                     fmt::format("{}, {}", std::lrint(x), std::lrint(y)));
    }
}
