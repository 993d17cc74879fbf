// A picture stretched over its rectangle; a sliced one keeps its borders.
#pragma once

#include "engine/ui/Graphic.h"

class Image : public Graphic {
public:
    /// With no picture it draws nothing, and can still take touches.
    explicit Image(Picture picture = {}) : picture(picture) {}

    Picture picture;
    float fillAmount = 1;  ///< The share that is drawn, from the left.
    /// For a veil: while it is opaque, what lies under it is left out of the frame, and so is not loaded.
    bool hidesAll = false;

    void Draw(const DrawContext& context) const override;
};
