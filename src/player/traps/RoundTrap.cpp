/*
 * Hands the clockwork two endless tweens: travel for the object, spin for the blade.
 */
#include "player/traps/RoundTrap.h"

namespace {

constexpr float kSecondsPerTurn = 0.7f;

}  // namespace

void RoundTrap::Start() {
    clockwork->Keep(tweenPath.Forever(Object()));
    // Linear easing keeps the spin even across the join between turns.
    clockwork->Keep(
        Tweens::RotateBy(*luoi, -360, kSecondsPerTurn).SetEase(Ease::Linear).SetLoops(Tween::kForever));
}
