/*
 * Moves a control of the layout editor under the finger and keeps it in its box and off its
 * partner. A press and a drag both place it at the pointer, clamped to Box; the release pushes it
 * aside if it overlaps the partner.
 */
#include "popups/settings/ButtonUI.h"

#include "core/config/SoDataControl.h"
#include "core/progress/DataPlayer.h"
#include "engine/camera/Camera.h"
#include "popups/settings/SettingManager.h"

namespace {

constexpr float kBoxWidth = 690;
constexpr float kHeadroom = 420;  // Keeps the controls clear of the counters.

/// Next to the partner on the side where it was dropped, or on the other when the box ends there.
float Beside(float own, float partner, float size, float min, float max) {
    // With size 100, the partner at 60 and a box from 0, a control dropped at 50 would land at
    // -40, so it goes to 160.
    const bool before = own < partner ? partner - size >= min : partner + size > max;
    return before ? partner - size : partner + size;
}

}  // namespace

Rect ButtonUI::Box() const {
    // Jump and attack count x from -690 up to 0, the other two from 0 to 690.
    const float left = sort == Sort::Left || sort == Sort::Right ? 0 : -kBoxWidth;
    // Not below 0, since std::clamp needs a min that is not above max.
    return {{left, 0}, {left + kBoxWidth, std::max(0.f, DataPlayer::height - kHeadroom)}};
}

Vec2& ButtonUI::InLayout() const {
    SoDataControl& layout = SoDataControl::Shared();
    switch (sort) {
        case Sort::Left: return layout.btnleft;
        case Sort::Right: return layout.btnright;
        case Sort::Jump: return layout.btnjump;
        default: return layout.btnattack;
    }
}

void ButtonUI::OnPointerDown(const PointerEvent& event) {
    SettingManager::instance->ChangingButton();
    OnDrag(event);
}

void ButtonUI::OnDrag(const PointerEvent& event) {
    SetPosition(Camera::ScreenToWorld(event.pixel));
    const Vec2 pos = rect->AnchoredPosition();
    const auto [min, max] = Box();
    rect->SetAnchoredPosition({std::clamp(pos.x, min.x, max.x), std::clamp(pos.y, min.y, max.y)});
}

void ButtonUI::OnPointerUp(const PointerEvent&) {
    Vec2 own = rect->AnchoredPosition();
    const Vec2 target = partner->rect->AnchoredPosition(), size = rect->size;
    const float distanceX = std::abs(own.x - target.x), distanceY = std::abs(own.y - target.y);
    if (distanceX >= size.x || distanceY >= size.y) return;
    const auto [min, max] = Box();
    // The larger distance is the shorter way out: at size 100, with 70 across and 20 up, x moves
    // 30 where y would need 80.
    if (distanceX >= distanceY) {
        own.x = Beside(own.x, target.x, size.x, min.x, max.x);
    } else {
        own.y = Beside(own.y, target.y, size.y, min.y, max.y);
    }
    rect->SetAnchoredPosition(own);
}
