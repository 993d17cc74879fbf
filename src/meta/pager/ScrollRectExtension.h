// Scrolls a view to one of its items.
#pragma once

#include "engine/ui/ScrollView.h"

namespace ScrollRectExtension {

/// The rectangle's centre in the world.
inline Vec2 GetWidgetWorldPoint(const RectTransform& target) {
    return target.Position();
}

inline Vec2 GetWorldPointInWidget(const RectTransform& target, Vec2 worldPoint) {
    return target.Object().World().Inverse() * worldPoint;
}

/// Brings the target to the middle of the view, or as near as the content's ends allow.
inline void CenterOnItem(ScrollView& mScrollRect, const RectTransform& target) {
    const RectTransform& view = *mScrollRect.Object().Get<RectTransform>();
    const Vec2 offCentre = GetWorldPointInWidget(view, GetWidgetWorldPoint(target));
    const Vec2 room = mScrollRect.content->size - view.size;
    Vec2 position = mScrollRect.NormalizedPosition();
    if (mScrollRect.horizontal && room.x > 0) position.x += offCentre.x / room.x;
    if (mScrollRect.vertical && room.y > 0) position.y += offCentre.y / room.y;
    if (!mScrollRect.unrestricted) position = {Clamp01(position.x), Clamp01(position.y)};
    mScrollRect.SetNormalizedPosition(position);
}

}  // namespace ScrollRectExtension
