// Puts Bramble and his boomerang together.
#pragma once

#include "player/hero/PlayerPlatformerController.h"

/// A new child of `root`, switched off until the level lets him appear.
PlayerPlatformerController& AddHero(GameObject& root);
void BuildBumerang(GameObject& object);
