/*
 * Hands the string to the font, fitted to the graphic's pixel bounds.
 */
#include "engine/ui/Text.h"

void Text::Draw(const DrawContext& context) const {
    Font::Draw(context.list, text, style, PixelBounds(), context.PixelsToScreen(), color,
               outline.WithAlpha(outline.a * color.a));
}
