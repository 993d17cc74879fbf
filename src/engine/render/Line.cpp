/*
 * Lays a picture end to end between two world points, placed by those points alone and not by the
 * object's own transform. OnCapture keeps their earlier places, so that Draw can step both ends
 * back by the lag.
 */
#include "engine/render/Line.h"

Line::Line(Picture picture, int order) : picture(picture) {
    this->order = order;
}

void Line::SetPicture(Picture newPicture) {
    picture = newPicture;
    BoundsChanged();
}

void Line::SetPoint(int index, Vec2 world) {
    if (std::exchange(points[size_t(index)], world) != world) BoundsChanged();
}

Rect Line::PixelBounds() const {
    return picture ? picture->bounds : Rect{};
}

Rect Line::WorldBounds() const {
    return Rect{points[0], points[0]}.Including(points[1]).Grown(PixelBounds().Size().y / kPixelsPerUnit / 2);
}

void Line::OnCapture() {
    for (size_t i = 0; i < points.size(); ++i) captured[i].Take(points[i]);
}

void Line::Draw(const DrawContext& context) const {
    if (!picture || !picture->page) return;
    const Vec2 from = Lerp(points[0], captured[0].before, context.lag),
               to = Lerp(points[1], captured[1].before, context.lag);
    // Laid from the far end, so that the links travel with whatever hangs there.
    const Affine toScreen = context.worldToScreen * Affine::From(to, (from - to).Angle());
    const Vec2 link = picture->bounds.Size() / kPixelsPerUnit;
    const float length = Distance(from, to);
    for (float along = 0; along < length; along += link.x) {
        // With links 1 long and a length of 2.5, the third link gets a share of 0.5 and shows the
        // left half of the picture, unsqueezed.
        const float share = std::min(1.f, (length - along) / link.x);
        context.list.AddPart(picture, {{}, {share, 1}},
                             {{along, -link.y / 2}, {along + link.x * share, link.y / 2}}, toScreen, color);
    }
}
