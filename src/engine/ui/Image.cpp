#include "engine/ui/Image.h"

void Image::Draw(const DrawContext& context) const {
    context.list.AddSliced(picture, PixelBounds(), context.PixelsToScreen(), color, Clamp01(fillAmount));
}
