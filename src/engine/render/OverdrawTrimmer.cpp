#include "engine/render/OverdrawTrimmer.h"

#include "engine/base/BitRows.h"

namespace {

using Rows = AlphaMap::Rows;
constexpr int kCells = AlphaMap::kCells;  // The screen has as many as a picture.

/// One axis of an upright quad: how it lies on the screen's cells, and they on the picture's.
class Axis {
public:
    /// Of a screen cell.
    struct Cell {
        bool touched = false, filled = false;
        int first = 0, end = 0;  ///< The picture's cells that it shows.
    };

    Axis(const DrawList::Quad& quad, Picture picture, Vec2 screenSize, float Vec2::*axis)
        : screen(screenSize.*axis),
          from(quad[0].position.*axis),
          to(quad[2].position.*axis),
          uvFrom(quad[0].uv.*axis),
          uvTo(quad[2].uv.*axis) {
        const auto pictureCell = [&](float pixel) {
            return (Uv(pixel) - picture->uv.min.*axis) / picture->uv.Size().*axis * kCells;
        };
        for (int i = 0; i < kCells; ++i) {
            const float low = Edge(i), high = Edge(i + 1);
            if (low >= high) continue;
            const auto [first, last] = std::minmax({pictureCell(low), pictureCell(high)});
            cells[size_t(i)] = {true, low == Line(i) && high == Line(i + 1),
                                std::clamp(int(first), 0, kCells - 1), std::clamp(int(last) + 1, 1, kCells)};
        }
    }

    /// Where the quad's share of that screen cell begins.
    float Edge(int cell) const { return std::clamp(Line(cell), std::min(from, to), std::max(from, to)); }
    float Uv(float pixel) const { return Lerp(uvFrom, uvTo, (pixel - from) / (to - from)); }

    std::array<Cell, kCells> cells;

private:
    /// On whole pixels, so that no crack opens along a cut.
    float Line(int cell) const { return std::round(screen * float(cell) / kCells); }

    float screen, from, to, uvFrom, uvTo;
};

/// Only a plain, upright quad of some size is worth the work.
bool Trimmable(const DrawList::Quad& quad, Picture picture, Vec2 screenSize) {
    const Vec2 size = quad[2].position - quad[0].position, cell = screenSize / kCells;
    return (picture->opaque || picture->alphaMap) && quad[0].color == quad[2].color &&
           quad[0].position.y == quad[1].position.y && quad[0].position.x == quad[3].position.x &&
           std::abs(size.x) > 2 * cell.x && std::abs(size.y) > 2 * cell.y;
}

/// The screen cells in which the quad has any ink, and those which it paints over completely.
std::pair<Rows, Rows> Footprint(const Axis& across, const Axis& down, const AlphaMap* map) {
    Rows inked{}, covered{};
    for (size_t y = 0; y < kCells; ++y) {
        const Axis::Cell& row = down.cells[y];
        if (!row.touched) continue;
        uint64_t clear = map ? BitRun(0, kCells) : 0, opaque = BitRun(0, kCells);
        for (int i = row.first; map && i < row.end; ++i) {
            clear &= map->clear[size_t(i)];
            opaque &= map->opaque[size_t(i)];
        }
        for (size_t x = 0; x < kCells; ++x) {
            const Axis::Cell& column = across.cells[x];
            const uint64_t shown = BitRun(column.first, column.end);
            inked[y] |= uint64_t((shown & ~clear) != 0) << x;
            covered[y] |= uint64_t(row.filled && column.filled && (shown & ~opaque) == 0) << x;
        }
    }
    return {inked, covered};
}

}  // namespace

void OverdrawTrimmer::Trim(const DrawList& frame, DrawList& trimmed) {
    const Vec2 screen = frame.ScreenSize();
    Rows hidden{};
    for (size_t index = frame.QuadCount(); index-- > 0;) {
        const auto [quad, picture, blend, opacity] = frame.QuadAt(index);
        if (opacity < 1 || !Trimmable(quad, picture, screen)) continue;
        // Without blending even a picture's clear parts are painted.
        const AlphaMap* map = blend == Blend::Opaque ? nullptr : picture->alphaMap;
        auto [seen, covered] =
            Footprint({quad, picture, screen, &Vec2::x}, {quad, picture, screen, &Vec2::y}, map);
        const bool hides = blend != Blend::Additive && quad[0].color[3] == UINT8_MAX;
        bool whole = !map;
        for (size_t y = 0; y < kCells; ++y) {
            if (seen[y] & hidden[y]) whole = false;
            seen[y] &= ~hidden[y];
            if (hides) hidden[y] |= covered[y];
        }
        if (!whole) remains.push_back({index, seen});
    }

    for (size_t index = 0; index < frame.QuadCount(); ++index) {
        const DrawList::Entry entry = frame.QuadAt(index);
        if (remains.empty() || remains.back().quad != index) {
            trimmed.AddQuad(entry);
            continue;
        }
        const Axis across(entry.quad, entry.picture, screen, &Vec2::x),
            down(entry.quad, entry.picture, screen, &Vec2::y);
        const auto corner = [&](int column, int row) {
            const Vec2 at{across.Edge(column), down.Edge(row)};
            return Vertex{at, entry.quad[0].color, {across.Uv(at.x), down.Uv(at.y)}};
        };
        TakeRectangles(remains.back().cells, [&](int left, int top, int right, int bottom) {
            trimmed.AddQuad(
                {{corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top)},
                 entry.picture,
                 entry.blend});
        });
        remains.pop_back();
    }
}
