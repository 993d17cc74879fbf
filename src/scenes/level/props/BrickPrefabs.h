// The four bricks and the spinning crate.
#pragma once

#include "scenes/level/file/Kind.h"

std::span<const Kind> BrickKinds();
