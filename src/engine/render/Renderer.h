// Base of everything that is drawn, in the world or on a canvas.
#pragma once

#include "engine/render/Captured.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

/// What a renderer needs in order to draw itself into a frame.
struct DrawContext {
    DrawList& list;
    Affine toScreen;       ///< From the object's own coordinates, interpolated between ticks.
    Affine worldToScreen;  ///< For what is kept in world coordinates.
    /// The object's units per drawing pixel: a hundredth in the world, 1 on a canvas.
    float unitsPerPixel = 1 / kPixelsPerUnit;
    float lag = 0;  ///< The share of a tick, 0 to 1, by which the frame lies behind the last tick.

    /// From the drawing pixels of a picture whose pivot is at the object.
    Affine PixelsToScreen() const { return toScreen * Affine::From({}, 0, {unitsPerPixel, unitsPerPixel}); }
};

/// `SetEnabled` switches the drawing. World renderers are drawn by `order`; under a canvas they are drawn in
/// the order of the hierarchy, and `order` does not count.
class Renderer : public Component {
public:
    int order = 0;
    Color color = kWhite;

    /// Whether the camera saw it at the end of the last tick.
    bool Visible() const { return visible; }
    /// Around the object, in drawing pixels.
    virtual Rect PixelBounds() const = 0;
    virtual Rect WorldBounds() const;
    virtual void Draw(const DrawContext& context) const = 0;

protected:
    /// Call when `PixelBounds` or `WorldBounds` has changed other than by moving.
    void BoundsChanged();

    bool OnCanvas() const { return onCanvas; }
    /// A tick has ended and will be drawn from: keep here what `Draw` interpolates, other than the object.
    virtual void OnCapture() {}

    // An override calls these too.
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class FrameBuilder;
    friend class Visibility;

    bool visible = false, onCanvas = false;
    bool queued = false;  // Waits for the visibility index to catch up with it.
    int proxy = -1;       // Its node there.
    Rect indexedBounds;
    Captured<Affine> placement;
    int64_t capturedAt = -1;
};
