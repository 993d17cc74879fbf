/*
 * Steps a machine in fixed ticks of game time while it is in view, and catches up when it comes
 * back. `ticks` marks how far it has got; enabling sets it to the present, so time spent disabled
 * is not made up. Kept tweens pause and resume along with the steps.
 */
#include "player/mechanisms/Clockwork.h"

#include "core/level/GameController.h"

namespace {

/// Covers the machine's own size, and a hero who has run ahead of the camera.
constexpr float kWakeMargin = 8;

int64_t GameTicks() {
    return std::llround(Time::Now() * Time::kTicksPerSecond);
}

}  // namespace

Clockwork::Clockwork(const Rect& reach) : area(reach.Grown(kWakeMargin)) {}

Tween Clockwork::Keep(Tween tween) {
    GameController::instance->AddTween(tween);
    tweens.push_back(tween);
    return Visible() ? tween : tween.Pause();
}

void Clockwork::OnEnable() {
    Renderer::OnEnable();
    ticks = GameTicks();
    Sleep();
}

void Clockwork::OnDisable() {
    Renderer::OnDisable();
    Sleep();
}

void Clockwork::Sleep() {
    SetAsleep(true);
    for (const Tween& tween : tweens) tween.Pause();
}

void Clockwork::OnBecameVisible() {
    SetAsleep(false);
    // Must come before Update, which moves `ticks` up to the present and would leave nothing to
    // skip.
    for (const Tween& tween : tweens) tween.Play().Skip(float(GameTicks() - ticks) * Time::kStep);
    Update();
}

void Clockwork::Update() {
    for (const int64_t now = GameTicks(); ticks < now; ++ticks) step(Time::kStep);
    show();
}
