// A short message that floats up and fades.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// It runs on real time, because the shop can be open over a paused level.
class EffectText : public Component {
public:
    float speed = 1;  ///< Seconds of fading and floating.
    float delay = 0.5f;
    Ref<RectTransform> rectTransform;  ///< Its object is switched on for the message, and off after it.
    Ref<Image> image;                  ///< Optional background.
    Ref<Text> text;                    ///< Its outline fades with it.

    /// Shows the message at that anchored position; one that is still showing starts again.
    void Active(Vec2 get);

private:
    std::optional<Color> colorText;
};
