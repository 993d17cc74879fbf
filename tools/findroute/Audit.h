// Checks that a level is sound for a player who strays from its route, or dies on it.
//
// Both checks follow the level's route, print what they find, and pass over waves without a gate. `reach` is
// the share of the hero's jump that they count on. They throw `InputError`.
#pragma once

#include "findroute/WaveSearch.h"

/// Can the level be finished after a death from each checkpoint and each wave's start?
bool CheckRespawns(const TestLevel& level, SearchSettings settings, float reach);
/// Is there a way to the gate or into a pit from wherever the hero can stand?
bool CheckPockets(const TestLevel& level, float reach);
