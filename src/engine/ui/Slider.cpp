/*
 * Maps the finger's place on the track to a value, and the value to the fill and the handle.
 */
#include "engine/ui/Slider.h"

#include "engine/camera/Camera.h"

void Slider::SetValue(float newValue) {
    value = Clamp01(newValue);
    if (fill) fill->fillAmount = value;
    // On a track 200 wide, 0.75 puts the handle at x 50.
    if (handle)
        handle->SetLocalPosition(
            {(value - 0.5f) * Object().Get<RectTransform>()->size.x, handle->LocalPosition().y});
}

void Slider::OnDrag(const PointerEvent& event) {
    const Vec2 local = Object().World().Inverse() * Camera::ScreenToWorld(event.pixel);
    const float before = value;
    SetValue(local.x / Object().Get<RectTransform>()->size.x + 0.5f);
    // Dragging on beyond an end leaves the clamped value as it was, and calls nobody.
    if (value != before) onValueChanged();
}
