#include "scenes/level/look/RepeatPainter.h"

#include "engine/base/BitRows.h"

namespace {

/// Half the width of a joint.
constexpr float kInset = 0.1f;

// The lattice's even lines are the joints, and its odd lines the cores.
int LastCell(int line) {
    return line / 2 - kCellsBeyond;
}
int FirstCell(int line) {
    return LastCell(line) - (line + 1) % 2;
}
Vec2 Point(int i, int j) {
    const auto coordinate = [](int line) { return float(LastCell(line)) + (line % 2 ? kInset : -kInset); };
    return {coordinate(i), coordinate(j)};
}

}  // namespace

void PaintRepeats(const TerrainGrid& grid, Picture picture, const Meeting& painted, ChunkedMesh& mesh) {
    const Vec2 size = picture->bounds.Size() / kPixelsPerUnit, share{1 / size.x, 1 / size.y};
    const int columns = 2 * int(std::lround(size.x)), rows = 2 * int(std::lround(size.y));
    const int right = 2 * (grid.Width() + 2 * kCellsBeyond), top = 2 * (grid.Height() + 2 * kCellsBeyond);
    // One bit for each place of a row that is still to be painted.
    std::vector<uint64_t> bare(static_cast<size_t>(rows));
    for (int bottom = 0; bottom < top; bottom += rows) {
        for (int left = 0; left < right; left += columns) {
            for (int j = bottom; j < std::min(bottom + rows, top); ++j) {
                for (int i = left; i < std::min(left + columns, right); ++i) {
                    bare[size_t(j - bottom)] |=
                        uint64_t(painted(FirstCell(i), FirstCell(j), LastCell(i), LastCell(j))) << (i - left);
                }
            }
            const Vec2 origin = Point(left, bottom);
            TakeRectangles(bare, [&](int i0, int j0, int i1, int j1) {
                const Rect area{Point(left + i0, bottom + j0), Point(left + i1, bottom + j1)};
                mesh.At(origin).Add(
                    {picture, area, {(area.min - origin) * share, (area.max - origin) * share}});
            });
        }
    }
}
