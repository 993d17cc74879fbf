// How a window's buttons arrive and call for attention. All of it runs on real time.
#pragma once

#include "engine/tween/Tweens.h"

namespace Flourish {

inline Tween Scale(GameObject& object, float scale, float seconds) {
    return Tweens::Scale(object, scale, seconds).SetClock(Clock::Real);
}

inline Tween Fade(Renderer& renderer, float alpha, float seconds) {
    return Tweens::Fade(renderer, alpha, seconds).SetClock(Clock::Real);
}

inline Tween Rotate(GameObject& object, float degrees, float seconds) {
    return Tweens::Rotate(object, degrees, seconds).SetClock(Clock::Real);
}

/// Shows the button at scale `from`, takes it to one and a half and lets it settle, each in `seconds`.
Routine PopIn(GameObject& button, float from, float seconds, bool silent = false);
/// Up to `scale` and back, each in `seconds`.
Routine Swell(GameObject& object, float scale, float seconds);
/// A shake every second or so, for as long as the button is shown.
Routine Wiggle(GameObject& button);

}  // namespace Flourish
