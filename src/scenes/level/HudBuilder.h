// Puts the level's interface together: the counters along the top, and the touch buttons.
#pragma once

#include "core/level/GameController.h"

/// The hero's lead on the chasing wall, which the controller reads from two marks among the controls.
constexpr float kChaseLead = 17;

/// A new canvas under `root`, wired to the controller.
void BuildHud(GameObject& root, GameController& controller);

/// The rectangle from whose bottom corners the touch buttons' places count. It is inset, so that a button at
/// (0, 0) is still wholly on the screen.
GameObject& AddControlPad(GameObject& parent);
