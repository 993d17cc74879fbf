/*
 * Draws the picture in its tint, cut to the clamped fill share.
 */
#include "engine/ui/Image.h"

void Image::Draw(const DrawContext& context) const {
    if (hidesAll && color.a >= 1) context.list.Begin(context.list.ScreenSize());
    context.list.AddSliced(picture, PixelBounds(), context.PixelsToScreen(), color, Clamp01(fillAmount));
}
