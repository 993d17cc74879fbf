// Base of what fills a rectangle of the interface and can be touched.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

/// Its object needs a `RectTransform` first. Outside a canvas it is drawn in the world, by its `order`, with
/// its rectangle still in pixels: a health bar, a floating number.
class Graphic : public Renderer {
public:
    /// The topmost live graphic that takes touches gets a touch, and blocks what lies under it. Its alpha
    /// does not matter.
    bool takesTouches = false;

    RectTransform& Frame() const { return *frame; }
    Rect PixelBounds() const override { return frame->LocalRect(); }

private:
    void OnAttach() override { frame = Object().Get<RectTransform>(); }

    Ref<RectTransform> frame;
};
