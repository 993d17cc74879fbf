// Builds the waves of a level file: terrain, bounds and everything that its signs place.
#pragma once

#include "scenes/level/file/LevelFile.h"

/// Fills the controller's three containers with that level. Its waves stand side by side, the first at the
/// origin.
void BuildWaves(GameController& controller, const LevelFile& level, LevelId id);
