// Draws the far side of a wave's tunnels and caves, so that the sky does not show under the ground.
#pragma once

#include "core/Theme.h"
#include "engine/scene/GameObject.h"
#include "scenes/level/TerrainGrid.h"

/// The grid's (0, 0) is at `wave`. A place whose backdrop is indoors already gets none.
void BuildBackWall(GameObject& wave, const TerrainGrid& grid, Theme theme, bool water);
