// A solid crate that turns about its centre.
#pragma once

#include "player/mechanisms/Rotate.h"

/// Its `speed` is in degrees a second, counter-clockwise.
class Box : public Rotate {
public:
    Box() { rotateDirection = 1; }
};
