/*
 * Start makes one paused tween, which boarding plays and leaving pauses where it is; switching on
 * again rewinds it after use.
 */
#include "player/platforms/RiddenPlatform.h"

#include "core/level/GameController.h"

void RiddenPlatform::OnEnable() {
    Carrier::OnEnable();
    // Also keeps the first OnEnable away from the tween, which Start has yet to make.
    if (!std::exchange(check, false)) return;
    tween.Rewind();
    sklanm->PlayOnce(idle);
}

void RiddenPlatform::Start() {
    tween = MakeTween().Pause();
    GameController::instance->AddTween(tween);
}

void RiddenPlatform::OnBoarded() {
    if (!std::exchange(check, true)) GameController::instance->PlatformDead(*part);
    tween.Play();
    StartRoutine(StartUp());
}

Routine RiddenPlatform::StartUp() {
    co_await sklanm->PlayOnce(active);
    sklanm->Loop(move);
}

void RiddenPlatform::OnLeft() {
    // Comes first, or a waiting StartUp could still put `move` over `idle`.
    StopAllRoutines();
    sklanm->PlayOnce(idle);
    tween.Pause();
}
