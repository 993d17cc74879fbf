// Clicks, and shrinks and darkens a button while it is pressed.
#pragma once

#include "core/effects/PressEffect.h"
#include "engine/ui/Image.h"

class EffectUI : public PressEffect {
public:
    Ref<GameObject> icon;    ///< Is scaled, and its image tinted. Unset, it is the effect's own object.
    Ref<GameObject> effect;  ///< Optional: its image is tinted too.
    Ref<GameObject> fog;     ///< Optional: its image fades in, in place of the icon's tint.

private:
    void Start() override;
    void OnEnable() override;
    void Animate(bool pressed) override;

    bool recorded = false;
    Ref<Image> image, effectImage;
    Color defaultColor, targetColor, defaultEffectColor, targetEffectColor;
};
