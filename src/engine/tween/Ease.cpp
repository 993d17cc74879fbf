/*
 * Clamps progress and bends it by the chosen curve's formula.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress), rest = 1 - t;
    // The ends skip the formulas, whose rounding could miss them: `Towards` needs an exact 1 to
    // write its target.
    if (t == 0 || t == 1) return t;
    constexpr float kOvershoot = 1.70158f;  // Ten percent past the end.
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        // At `t` = 0.58 this peaks near 1.1, then falls back to 1.
        case Ease::OutBack: return 1 + rest * rest * (kOvershoot - (kOvershoot + 1) * rest);
    }
    return t;
}
