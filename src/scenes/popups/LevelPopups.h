// The windows of the level scene.
#pragma once

#include "core/level/GameController.h"

/// A new canvas under `root` with every window switched off, wired to the controller.
void BuildLevelPopups(GameObject& root, GameController& controller);
