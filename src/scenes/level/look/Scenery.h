// Scatters harmless plants and odds and ends over a wave's floors and ceilings.
#pragma once

#include "core/Theme.h"
#include "engine/scene/GameObject.h"
#include "scenes/level/TerrainGrid.h"

/// The grid's (0, 0) is at `wave`. The same grid always gets the same scenery.
void ScatterScenery(GameObject& wave, const TerrainGrid& grid, Theme theme, bool water);
