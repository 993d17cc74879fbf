// Builds the prompt to rate the game.
#pragma once

#include "meta/prompts/PopupRate.h"

/// Switched off.
PopupRate& BuildRatePrompt(GameObject& canvas);
