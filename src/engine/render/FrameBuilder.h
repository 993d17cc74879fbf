// Turns what the camera sees into a draw list. Drawing is apart from ticking, and never changes play.
#pragma once

#include "engine/render/OverdrawTrimmer.h"
#include "engine/render/Renderer.h"

class FrameBuilder {
public:
    /// Notes where everything in view stands. A loop that draws between ticks calls it after every tick.
    void Capture();
    /// The frame at `blend` between the last two captures (1 is the present); what has jumped, or was not
    /// captured, is drawn where it is. `pixels` is the size drawn to, in the screen's shape.
    const DrawList& Build(Vec2 pixels, float blend = 1);

private:
    void Capture(Renderer& renderer, const Affine& placement) const;
    /// Where to draw something that stands at `placement` now; a move of more than `jump` is not smoothed.
    Affine Placement(const Renderer& renderer, const Affine& placement, float lag, float jump) const;
    Vec2 Eye(float lag) const;
    void DrawWorld(Vec2 pixels, float lag);
    void DrawCanvases(Vec2 pixels, float lag);

    DrawList world;  ///< Before it is trimmed.
    OverdrawTrimmer trimmer;
    DrawList list;
    std::vector<Renderer*> seen;
    Captured<Vec2> eye;
    int64_t capturedAt = -1;
};
