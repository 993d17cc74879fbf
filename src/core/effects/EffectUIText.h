// Clicks, and shrinks and dims a text button while it is pressed.
#pragma once

#include "core/effects/PressEffect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

class EffectUIText : public PressEffect {
public:
    Ref<Text> text;

private:
    void Animate(bool pressed) override {
        constexpr float kPressedAlpha = 0.7f;
        Tweens::Scale(text->Object(), pressed ? kPressedScale : 1, kSeconds).SetClock(Clock::Real);
        Tweens::Fade(*text, pressed ? kPressedAlpha : 1, kSeconds).SetClock(Clock::Real);
    }
};
