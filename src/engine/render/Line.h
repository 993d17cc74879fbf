// Draws a picture repeated along a straight line between two points of the world: a chain, a thread.
#pragma once

#include "engine/render/Renderer.h"

/// The picture runs along its own x axis, and its height is the line's width.
class Line : public Renderer {
public:
    explicit Line(Picture picture = {}, int order = 0);

    void SetPicture(Picture newPicture);
    /// `index` is 0 or 1.
    void SetPoint(int index, Vec2 world);
    Vec2 Point(int index) const { return points[size_t(index)]; }

    Rect PixelBounds() const override;
    Rect WorldBounds() const override;
    void Draw(const DrawContext& context) const override;

private:
    void OnCapture() override;

    Picture picture;
    std::array<Vec2, 2> points;
    std::array<Captured<Vec2>, 2> captured;
};
