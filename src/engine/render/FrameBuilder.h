// Turns what the camera sees into a draw list. Drawing is apart from ticking, and never changes play.
#pragma once

#include "engine/render/DrawList.h"

class FrameBuilder {
public:
    /// Notes where everything in view stands. A loop that draws between ticks calls it after every tick.
    void Capture();
    /// The frame at `blend` between the last two captures (1 is the present); what has jumped, or was not
    /// captured, is drawn where it is. `pixels` is the size drawn to, in the screen's shape.
    const DrawList& Build(Vec2 pixels, float blend = 1);
};
