// What playtest knows about the game's own classes.
#pragma once

#include "engine/base/Math.h"
#include "playtest/Json.h"

/// The state's fields `coin`, `alive`, `bumerang` and `level`.
Json GameState();

/// False when there is no hero.
bool PlaceHero(Vec2 position);
