/*
 * Fills a band of fixed width with copies of one picture side by side, cutting those that stick
 * out at its edges.
 */
#include "engine/render/ScrollingLayer.h"

ScrollingLayer::ScrollingLayer(Picture picture, float width, int order) : picture(picture), width(width) {
    this->order = order;
}

Rect ScrollingLayer::PixelBounds() const {
    const float half = width * kPixelsPerUnit / 2;
    return {{-half, picture->bounds.min.y}, {half, picture->bounds.max.y}};
}

void ScrollingLayer::Draw(const DrawContext& context) const {
    const Rect band = PixelBounds();
    const float tile = picture->bounds.Size().x;
    // Goes the shorter way round between ticks: from 0.95 to 0.05 the difference becomes -0.1, so
    // the layer moves on through 1 and does not run back.
    const float scroll = offset.x + std::remainder(captured.before - offset.x, 1.f) * context.lag;
    const Blend blend = picture->opaque && color.a >= 1 ? Blend::Opaque : Blend::Alpha;
    // Starts at or left of the edge: a scroll of 0.25 with a 400 pixel tile starts 100 pixels
    // before it.
    for (float start = band.min.x - (scroll - std::floor(scroll)) * tile; start < band.max.x; start += tile) {
        const float left = std::max(start, band.min.x), right = std::min(start + tile, band.max.x);
        context.list.AddPart(picture, {{(left - start) / tile, 0}, {(right - start) / tile, 1}},
                             {{left, band.min.y}, {right, band.max.y}}, context.PixelsToScreen(), color,
                             blend);
    }
}
