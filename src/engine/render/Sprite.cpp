/*
 * Draws a picture at its own size or, once a size is set, sliced and stretched to the same bounds
 * that it reports.
 */
#include "engine/render/Sprite.h"

Sprite::Sprite(Picture picture, int order) : picture(picture) {
    this->order = order;
}

void Sprite::SetPicture(Picture newPicture) {
    if (std::exchange(picture, newPicture) != newPicture) BoundsChanged();
}

void Sprite::SetSize(Vec2 newSize) {
    size = newSize;
    BoundsChanged();
}

Rect Sprite::PixelBounds() const {
    if (!picture || !picture->page) return {};
    const Rect own = picture->bounds;
    if (size == Vec2{}) return own;
    // A picture 200 pixels wide set to 3 units is stretched by 1.5. Scaling both corners keeps the
    // pivot at the same share of the picture.
    const Vec2 stretch = Vec2{size.x / own.Size().x, size.y / own.Size().y} * kPixelsPerUnit;
    return {own.min * stretch, own.max * stretch};
}

void Sprite::Draw(const DrawContext& context) const {
    if (size == Vec2{}) {
        context.list.Add(picture, context.PixelsToScreen(), color, blend);
    } else {
        context.list.AddSliced(picture, PixelBounds(), context.PixelsToScreen(), color);
    }
}
