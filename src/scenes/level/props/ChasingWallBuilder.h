// Puts together the creature that chases the hero through an endless wave.
#pragma once

#include "scenes/level/file/LevelFile.h"

/// Left switched off, for the level controller to place.
Death& BuildChasingWall(GameObject& root, GameObject& camera, const WaveFile& wave);
