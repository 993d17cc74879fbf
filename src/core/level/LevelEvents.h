// Analytics events whose names tell the level and its map. With no level selected, none is sent.
#pragma once

#include <string>
#include <string_view>

namespace LevelEvents {

/// "WIN_LEVEL_" gives WIN_LEVEL_03_TYPE_MAP_CAVE.
void Send(std::string_view prefix, int level);
/// SHOOT_BOOMERANG_LEVEL_03_MAP_CAVE
void SendThrow(int level);
/// EARN_COIN_LEVEL_03_MAP_CAVE
void SendCoins(int level, int coins);
/// DEAD_LEVEL_3_MAP_CAVE
void SendDeath(int level, float x, float y);

}  // namespace LevelEvents
