// Builds what lies behind the play field.
#pragma once

#include "core/backdrop/Background.h"

/// A new child of `camera` with the groups of that theme and of water, both off until `Switch`.
Background& BuildBackdrop(GameObject& camera, Theme theme, int levelNumber = 1);
