// Searches a whole level, wave by wave, and keeps its route file.
#pragma once

#include "findroute/WaveSearch.h"

/// Writes the level's route, or beside it, as NN.stuck, the way to where the search gave up; prints a line
/// that says which. A route that still counts is kept unless `renew` is set. Throws `InputError`.
bool FindRoute(const TestLevel& level, const SearchSettings& settings, bool renew);
