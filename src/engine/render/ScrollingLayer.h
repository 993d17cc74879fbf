// A band that repeats a picture sideways and can be scrolled: one layer of a backdrop.
#pragma once

#include "engine/render/Renderer.h"

/// The band is centred on its object and as high as the picture, which stands on its pivot as ever.
class ScrollingLayer : public Renderer {
public:
    ScrollingLayer(Picture picture, float width, int order);

    /// In widths of the picture; a growing x moves the picture to the left.
    Vec2 offset;

    Rect PixelBounds() const override;
    void Draw(const DrawContext& context) const override;

private:
    void OnCapture() override { captured.Take(offset.x); }

    Picture picture;
    float width;
    Captured<float> captured;
};
