/*
 * Gathers one frame as quads and groups them into batches. Add and AddSliced both go through
 * AddPart, which drops what cannot be seen and makes four screen vertices of the rest; AddQuad
 * stores them and opens a new batch when page, blend, clip or opacity changes. Vertices and
 * sources grow in step, so quad i owns vertices 4i to 4i + 3 and source i, and QuadAt relies on
 * that. Begin comes first in a frame, as it sets the screen size that culling uses.
 */
#include "engine/render/DrawList.h"

namespace {

std::array<uint8_t, 4> Packed(Color color) {
    // The clamp keeps the cast from wrapping: 1.2 would become 306 and be stored as 50.
    const auto byte = [](float value) { return uint8_t(std::lround(Clamp01(value) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

void DrawList::Begin(Vec2 size) {
    screenSize = size;
    clip.reset();
    vertices.clear();
    sources.clear();
    indices.clear();
    batches.clear();
}

void DrawList::Add(Picture picture, const Affine& toScreen, Color color, Blend blend) {
    if (picture) AddPart(picture, kWhole, picture->bounds, toScreen, color, blend);
}

void DrawList::AddPart(Picture picture, const Rect& part, const Rect& area, const Affine& toScreen,
                       Color color, Blend blend, std::optional<Color> topColor) {
    const Color top = topColor.value_or(color);
    if (!picture || !picture->page || (color.a <= 0 && top.a <= 0)) return;
    // What only touches the edge fills no pixel, and must not bring its atlas into memory.
    constexpr float kSliver = 0.01f;
    if (!(toScreen * area).Overlaps(clip.value_or(Rect{{}, screenSize}).Grown(-kSliver))) return;

    const Rect& uv = picture->uv;
    // The v axis runs against the part's y: share 0, the picture's bottom, lands on uv.max.y.
    const auto corner = [&](Vec2 at, Vec2 share, Color tint) {
        return Vertex{toScreen * at,
                      Packed(tint),
                      {Lerp(uv.min.x, uv.max.x, share.x), Lerp(uv.max.y, uv.min.y, share.y)}};
    };
    AddQuad(
        {{corner(area.min, part.min, color),
          corner({area.max.x, area.min.y}, {part.max.x, part.min.y}, color), corner(area.max, part.max, top),
          corner({area.min.x, area.max.y}, {part.min.x, part.max.y}, top)},
         picture,
         blend,
         opacity});
}

DrawList::Entry DrawList::QuadAt(size_t index) const {
    const Vertex* first = &vertices[4 * index];
    const Source& source = sources[index];
    return {{first[0], first[1], first[2], first[3]}, source.picture, source.blend, source.opacity};
}

void DrawList::AddQuad(const Entry& entry) {
    const auto& [quad, picture, blend, share] = entry;
    const int first = int(vertices.size());
    vertices.insert(vertices.end(), quad.begin(), quad.end());
    sources.push_back({picture, blend, share});

    // Only the last batch can be joined. Reaching back to an earlier match would draw this quad
    // before those added in between.
    if (batches.empty() || batches.back().page != picture->page || batches.back().blend != blend ||
        batches.back().clip != clip || batches.back().opacity != share) {
        batches.push_back({picture->page, blend, clip, int(indices.size()), 0, share});
    }
    for (const int offset : {0, 1, 2, 0, 2, 3}) indices.push_back(first + offset);
    batches.back().indexCount += 6;
}

void DrawList::AddSliced(Picture picture, const Rect& area, const Affine& toScreen, Color color,
                         float share) {
    if (!picture || !picture->page) return;
    const auto& slice = picture->slice;
    const Vec2 own = picture->bounds.Size(), size = area.Size();
    // Borders shrink together when the area is too small for them.
    const float fit = std::min({1.f, size.x / std::max(1e-3f, slice.left + slice.right),
                                size.y / std::max(1e-3f, slice.top + slice.bottom)});
    // With borders of 40 on the left and right and an area 40 wide, fit is 0.5: each border takes
    // 20, and the middle column has no width, so the loop skips it.
    const float xs[] = {area.min.x, area.min.x + slice.left * fit, area.max.x - slice.right * fit,
                        area.max.x};
    const float ys[] = {area.min.y, area.min.y + slice.bottom * fit, area.max.y - slice.top * fit,
                        area.max.y};
    const float us[] = {0, slice.left / own.x, 1 - slice.right / own.x, 1};
    const float vs[] = {0, slice.bottom / own.y, 1 - slice.top / own.y, 1};
    const float cut = area.min.x + size.x * share;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float left = xs[column], right = std::min(xs[column + 1], cut);
            if (right <= left || ys[row + 1] <= ys[row]) continue;
            // A column that is cut shows less of the picture instead of squeezing it. In an area
            // 100 wide with borders of 20 and a share of 0.5, the middle column covers 20 to 50
            // out of 20 to 80, so u stops halfway.
            const float u = Lerp(us[column], us[column + 1], (right - left) / (xs[column + 1] - left));
            AddPart(picture, {{us[column], vs[row]}, {u, vs[row + 1]}},
                    {{left, ys[row]}, {right, ys[row + 1]}}, toScreen, color);
        }
    }
}

float DrawList::Coverage() const {
    const Rect screen{{}, screenSize};
    float pixels = 0;
    for (size_t i = 0; i < vertices.size(); i += 4) {
        // Corners 0, 1 and 3 give the origin and both sides, so the determinant is the quad's
        // area. It is scaled by the share of the bounding box that lies on the screen, which is
        // exact for upright quads and an estimate for turned ones.
        const Affine quad{vertices[i + 1].position - vertices[i].position,
                          vertices[i + 3].position - vertices[i].position, vertices[i].position};
        const Rect bounds = quad * kWhole;
        const Vec2 whole = bounds.Size(), seen = bounds.Within(screen).Size();
        if (whole.x * whole.y > 0)
            pixels += std::abs(quad.Determinant()) * seen.x * seen.y / (whole.x * whole.y);
    }
    return pixels / (screenSize.x * screenSize.y);
}
