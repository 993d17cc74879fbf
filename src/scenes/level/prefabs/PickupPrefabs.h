// What the hero collects.
#pragma once

#include "scenes/level/file/Kind.h"

std::span<const Kind> PickupKinds();

/// The pooled coin of the coin bricks.
void BuildGoldBrick(GameObject& object);
