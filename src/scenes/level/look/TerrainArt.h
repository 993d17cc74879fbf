// Draws a wave's ground.
#pragma once

#include "core/Theme.h"
#include "engine/scene/GameObject.h"
#include "scenes/level/TerrainGrid.h"

/// The grid's (0, 0) is at `wave`. The art goes on a little beyond the grid's border.
void BuildTerrainArt(GameObject& wave, const TerrainGrid& grid, Theme theme, bool water);
