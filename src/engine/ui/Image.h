// A picture stretched over its rectangle; a sliced one keeps its borders.
#pragma once

#include "engine/ui/Graphic.h"

class Image : public Graphic {
public:
    /// With no picture it draws nothing, and can still take touches.
    explicit Image(Picture picture = {}) : picture(picture) {}

    Picture picture;
    float fillAmount = 1;  ///< The share that is drawn, from the left.

    void Draw(const DrawContext& context) const override;
};
