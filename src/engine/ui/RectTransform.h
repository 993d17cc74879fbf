// A rectangle on a canvas, centred on its object and placed from an anchor in its parent's rectangle.
#pragma once

#include "engine/scene/Component.h"

/// Points of the parent's rectangle, 0 to 1 from its bottom left.
namespace Anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// The screen never changes shape, so nothing is laid out twice: the anchor only says what the anchored
/// position counts from. With the centre as anchor, that is the object's local position.
class RectTransform : public Component {
public:
    explicit RectTransform(Vec2 size = {}, Vec2 anchor = Anchor::kCentre) : size(size), anchor(anchor) {}

    Vec2 size;
    Vec2 anchor;

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Rect LocalRect() const { return Rect::Around({}, size); }

private:
    Vec2 AnchorPoint() const;
};
