// Draws a picture repeated along a straight line between two points of the world: a chain, a thread.
#pragma once

#include "engine/render/Renderer.h"

/// The picture runs along its own x axis, and its height is the line's width.
class Line : public Renderer {
public:
    explicit Line(Picture picture = {}, int order = 0);

    void SetPicture(Picture picture);
    /// `index` is 0 or 1.
    void SetPoint(int index, Vec2 world);
    Vec2 Point(int index) const;

    Rect PixelBounds() const override;
    Rect WorldBounds() const override;
    void Draw(const DrawContext& context) const override;
};
