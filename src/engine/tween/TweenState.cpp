/*
 * Turns elapsed time into eased progress for each tween, and drops those that are over once all
 * have advanced.
 */
#include "engine/tween/TweenState.h"

void TweenState::Advance(float step) {
    if (Over() || !playing || complete || step == 0) return;
    constexpr double kRounding = 1e-4;
    elapsed += step;
    const double time = elapsed - delay;
    if (time < kRounding) return;
    if (!std::exchange(begun, true)) Begin();

    complete = loops != Tween::kForever && time >= double(seconds) * loops - kRounding;
    // With two yoyo loops of 1 s, time 1.25 is round 1 at 0.25, applied as 0.75.
    const double rounds = complete || seconds <= 0 ? loops : time / seconds;
    const int round = complete ? loops - 1 : int(rounds);
    const auto progress = float(rounds - round);
    Apply(Eased(ease, loopType == LoopType::Yoyo && round % 2 == 1 ? 1 - progress : progress));
    // `Apply` may itself have killed the tween, which then must not complete.
    if (!complete || killed) return;
    playing = false;
    killed = !keepAlive;
    // Comes last, so the callback may rewind and replay a kept tween.
    onComplete();
}

void TweenState::Rewind() {
    // `begun` stays set: a replay uses the first start value.
    if (begun) Apply(0);
    elapsed = 0;
    playing = complete = false;
}

void TweenSystem::Tick() {
    // Those that are started from a completion wait for the next tick.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) tweens[i]->Advance();
    std::erase_if(tweens, [](const auto& tween) { return tween->Over(); });
}
