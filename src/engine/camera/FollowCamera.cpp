/*
 * Moves each enabled camera once per tick in the camera phase. The lag behind the ideal place is
 * turned into a step for each axis, and the new position is then confined to the level.
 */
#include "engine/camera/FollowCamera.h"

#include "engine/camera/Screen.h"

namespace {

/// How far the camera moves along one axis when it is `lag` away from its ideal place.
float Approach(float lag, float deadZone, float damping, float limit, float seconds) {
    // Only the part beyond the dead zone is made up: a lag of 3 with a dead zone of 1 leaves 2.
    const float outside = lag - std::clamp(lag, -deadZone, deadZone);
    // After `damping` seconds about 95% of a fixed lag is gone, whatever the tick length. No
    // damping means the whole way at once.
    const float step = damping > 0 ? outside * (1 - std::exp(-3 * seconds / damping)) : outside;
    // The limit applies to the lag that remains. With a lag of 10, a step of 0.5 and a limit of 6,
    // 9.5 would remain, so the camera moves 4 instead.
    return lag - std::clamp(lag - step, -limit, limit);
}

}  // namespace

struct FollowCamera::Followers : System {
    Followers() : System(Phase::Camera) {}
    void Tick() override {
        cameras.ForEach([](FollowCamera& camera) { camera.Follow(Time::Delta()); });
    }

    TickList<FollowCamera> cameras;
};

void FollowCamera::Snap() {
    SetPosition(Confined(Ideal()));
}

Vec2 FollowCamera::Confined(Vec2 centre) const {
    if (!confiner) return centre;
    const Vec2 half = Screen::ViewSize() / 2;
    const Vec2 low = confiner->min + half, high = confiner->max - half;
    // `std::clamp` needs low <= high, so a view wider than the confiner is handled apart. In y the
    // outer `max` lets the bottom win.
    return {low.x > high.x ? confiner->Centre().x : std::clamp(centre.x, low.x, high.x),
            std::max(low.y, std::min(centre.y, high.y))};
}

void FollowCamera::OnEnable() {
    Engine::The<Followers>().cameras.Add(*this);
}

void FollowCamera::OnDisable() {
    Engine::The<Followers>().cameras.Remove(*this);
}

void FollowCamera::Follow(float seconds) {
    const Vec2 lag = Ideal() - Position();
    const Vec2 step{Approach(lag.x, framing.deadZone.x, framing.damping.x, framing.limit.x, seconds),
                    Approach(lag.y, framing.deadZone.y, framing.damping.y, framing.limit.y, seconds)};
    SetPosition(Confined(Position() + step));
}

Vec2 FollowCamera::Ideal() const {
    // With `screen.y` at 0.25 the camera stands a quarter of the view height above its target.
    return follow ? follow->Position() + (Vec2{0.5f, 0.5f} - framing.screen) * Screen::ViewSize()
                  : Position();
}
