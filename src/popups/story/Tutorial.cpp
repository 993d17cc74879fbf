/*
 * Folds the picture flat at the start, then scales its height up when the hero's sensor enters the
 * trigger and back to 0 when it leaves. isShow lets only a change through, so a repeated enter or
 * exit starts no new tween.
 */
#include "popups/story/Tutorial.h"

#include "core/DataString.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kSeconds = 0.1f;

bool IsHero(const Collider& other) {
    return other.Object().tag == DataString::Sensor;
}

}  // namespace

void Tutorial::Start() {
    maxY = logo->LocalScale().y;
    Tweens::Scale(*logo, {logo->LocalScale().x, 0}, kSeconds);
}

void Tutorial::OnTriggerEnter(Collider& other) {
    // The exchange leaves 0 in timeDelay, so later visits unfold at once.
    if (IsHero(other) && !std::exchange(isShow, true)) Unfold(maxY, std::exchange(timeDelay, 0));
}

void Tutorial::OnTriggerExit(Collider& other) {
    if (IsHero(other) && std::exchange(isShow, false)) Unfold(0, 0);
}

void Tutorial::Unfold(float height, float delay) {
    // A hero who passes during the delay must not leave the sign to unfold behind him.
    if (height == 0) Tweens::Kill(*logo);
    Tweens::Scale(*logo, {logo->LocalScale().x, height}, kSeconds).SetEase(Ease::InCirc).SetDelay(delay);
}
