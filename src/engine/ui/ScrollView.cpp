/*
 * Moves the content by the finger's pixels while it is dragged, then lets it glide on. OnDrag
 * shifts the content at once and adds the shift to `dragged`. Update empties that sum once a tick,
 * turning it into a velocity while the finger is down and spending the velocity once it is up.
 * Both move the content through MoveContent, which holds it to Range.
 */
#include "engine/ui/ScrollView.h"

#include "engine/camera/Screen.h"

namespace {

constexpr float kSpeedKeptEachSecond = 0.1f;
constexpr float kRestingSpeed = 2;
/// How much of the finger's speed in one tick goes into the velocity, which evens out its jerks.
constexpr float kSmoothing = 0.3f;

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // The top end of the range is zero: content moved fully up and right shows its bottom left.
    const Vec2 travelled = range.max - content->Object().LocalPosition(), room = range.Size();
    return {room.x > 0 ? travelled.x / room.x : 0, room.y > 0 ? travelled.y / room.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Rect range = Range();
    content->Object().SetLocalPosition(range.max - range.Size() * position);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Pixels run downwards and the world upwards, so y changes sign.
    const Vec2 world = Vec2{event.delta.x, -event.delta.y} * (Screen::kViewWidth / Screen::Pixels().x);
    const Vec2 shift = Object().World().Inverse().Direction(world) * Vec2{float(horizontal), float(vertical)};
    dragged += shift;
    MoveContent(shift);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollView::Update() {
    // Emptied even when no drag is on, so that a late shift is not counted in the next one.
    const Vec2 fingerVelocity = std::exchange(dragged, {}) / Time::kStep;
    if (dragging) {
        velocity = Lerp(velocity, fingerVelocity, kSmoothing);
    } else if (!inertia || velocity.Length() < kRestingSpeed) {
        velocity = {};
    } else {
        MoveContent(velocity * Time::kStep);
        // The power makes a tenth of the speed remain after one second, whatever the length of a
        // tick.
        velocity = velocity * std::pow(kSpeedKeptEachSecond, Time::kStep);
    }
}

Rect ScrollView::Range() const {
    const Vec2 excess = content->size - Object().Get<RectTransform>()->size;
    // Content 300 high in a view of 100 may sit from -100 to 100. Content smaller than the view
    // gets an empty range and stays centred.
    return Rect::Around({}, {std::max(0.f, excess.x), std::max(0.f, excess.y)});
}

void ScrollView::MoveContent(Vec2 shift) {
    if (unrestricted) return content->Object().SetLocalPosition(content->Object().LocalPosition() + shift);
    const Rect range = Range();
    Vec2 position = content->Object().LocalPosition();
    if (horizontal) position.x = std::clamp(position.x + shift.x, range.min.x, range.max.x);
    if (vertical) position.y = std::clamp(position.y + shift.y, range.min.y, range.max.y);
    content->Object().SetLocalPosition(position);
}
