// Draws one picture with its pivot at the object.
#pragma once

#include "engine/render/Renderer.h"

class Sprite : public Renderer {
public:
    explicit Sprite(Picture picture = {}, int order = 0);

    Picture GetPicture() const { return picture; }
    void SetPicture(Picture picture);
    /// Stretches the picture to that many units, keeping its sliced borders; (0, 0) is its own size.
    void SetSize(Vec2 size);

    Blend blend = Blend::Alpha;

    Rect PixelBounds() const override;
    void Draw(const DrawContext& context) const override;

private:
    Picture picture;
    Vec2 size;
};
