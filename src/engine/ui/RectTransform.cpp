/*
 * Turns an offset from the anchor into a local position and back, finding the anchor point afresh
 * on each call.
 */
#include "engine/ui/RectTransform.h"

Vec2 RectTransform::AnchoredPosition() const {
    return Object().LocalPosition() - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition(AnchorPoint() + position);
}

Vec2 RectTransform::AnchorPoint() const {
    const GameObject* parent = Object().Parent();
    const RectTransform* frame = parent ? parent->GetInParents<RectTransform>() : nullptr;
    // In a 200 by 100 frame `kTopLeft` gives (-100, 50).
    return frame ? (anchor - Anchor::kCentre) * frame->size : Vec2{};
}
