// Turns a recipe into a finished sound effect.
#pragma once

#include "Recipe.h"
#include "Sound.h"

/// The same recipe always gives the same samples.
Sound Synthesise(const Recipe& recipe);
