/*
 * Records the resting and the pressed colours of up to two images, then tweens between them while
 * scaling the icon. The recording happens once, in `Start`, whether the engine or the first
 * `Animate` calls it. Switching the object on again puts the resting look back at once.
 */
#include "core/effects/EffectUI.h"

#include "engine/tween/Tweens.h"

namespace {
constexpr Color kShade{0.7f, 0.7f, 0.7f};
constexpr float kFogAlpha = 0.3f;
}  // namespace

void EffectUI::Start() {
    if (std::exchange(recorded, true)) return;
    if (!icon) icon = Object();
    // With a fog, the icon is still scaled but keeps its colour.
    image = (fog ? fog : icon)->Get<Image>();
    if (image) {
        // The fog rests at alpha 0 and goes to 0.3 when pressed; without one, the image is shaded
        // and keeps its own alpha.
        defaultColor = fog ? image->color.WithAlpha(0) : image->color;
        targetColor = fog ? image->color.WithAlpha(kFogAlpha) : kShade.WithAlpha(image->color.a);
    }
    if (effect) effectImage = effect->Get<Image>();
    if (effectImage) {
        defaultEffectColor = effectImage->color;
        targetEffectColor = kShade.WithAlpha(effectImage->color.a);
    }
}

void EffectUI::OnEnable() {
    // Before the recording there are no colours to restore, and `icon` may still be unset.
    if (!recorded) return;
    icon->SetLocalScale(1);
    if (image) image->color = defaultColor;
    if (effectImage) effectImage->color = defaultEffectColor;
}

void EffectUI::Animate(bool pressed) {
    Start();  // A key can press a control before its first turn.
    Tweens::Scale(*icon, pressed ? kPressedScale : 1, kSeconds).SetClock(Clock::Real);
    if (image) Tweens::Tint(*image, pressed ? targetColor : defaultColor, kSeconds).SetClock(Clock::Real);
    if (effectImage) {
        Tweens::Tint(*effectImage, pressed ? targetEffectColor : defaultEffectColor, kSeconds)
            .SetClock(Clock::Real);
    }
}
