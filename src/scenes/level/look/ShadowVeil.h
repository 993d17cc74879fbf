// Builds the darkness of a shadow wave.
#pragma once

#include "engine/scene/GameObject.h"

/// A new child of `hero`, switched off, whose one renderer darkens all but a circle around him.
GameObject& BuildShadowVeil(GameObject& hero);
