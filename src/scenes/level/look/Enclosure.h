// Tells a wave's tunnels, burrows and caves from its open air.
#pragma once

#include "scenes/level/TerrainGrid.h"

/// The grid with its enclosed cells as the only `Occupied` ones.
TerrainGrid MarkEnclosed(const TerrainGrid& grid);
