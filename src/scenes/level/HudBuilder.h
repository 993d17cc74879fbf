// Puts the level's interface together: the counters along the top, and the touch buttons.
#pragma once

#include "core/level/GameController.h"

/// A new canvas under `root`, wired to the controller.
void BuildHud(GameObject& root, GameController& controller);
