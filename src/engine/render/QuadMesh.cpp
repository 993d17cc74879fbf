/*
 * Gathers quads in the object's units, widens one box around them as they arrive, and on drawing
 * passes them on with the mesh's own tint multiplied in.
 */
#include "engine/render/QuadMesh.h"

QuadMesh::QuadMesh(int order) {
    this->order = order;
}

void QuadMesh::Add(const Quad& quad) {
    // Starting at a corner of the first quad keeps the object's origin from being counted in.
    if (quads.empty()) bounds = {quad.area.min, quad.area.min};
    bounds = bounds.Including(quad.area.min).Including(quad.area.max);
    quads.push_back(quad);
    BoundsChanged();
}

void QuadMesh::Add(Picture picture, Vec2 position, Vec2 scale, Color tint) {
    const Vec2 units = scale / kPixelsPerUnit;
    // A picture 200 pixels wide covers 2 units at scale 1; a negative x scale swaps the sides and
    // so mirrors it.
    const Rect area{position + picture->bounds.min * units, position + picture->bounds.max * units};
    Add({.picture = picture, .area = area, .bottom = tint, .top = tint});
}

Rect QuadMesh::PixelBounds() const {
    return {bounds.min * kPixelsPerUnit, bounds.max * kPixelsPerUnit};
}

void QuadMesh::Draw(const DrawContext& context) const {
    for (const Quad& quad : quads) {
        const Color bottom = quad.bottom * color, top = quad.top * color;
        const bool opaque = quad.picture->opaque && bottom.a >= 1 && top.a >= 1;
        context.list.AddPart(quad.picture, quad.part, quad.area, context.toScreen, bottom,
                             opaque ? Blend::Opaque : Blend::Alpha, top);
    }
}
