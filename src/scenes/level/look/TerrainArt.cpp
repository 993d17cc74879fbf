#include "scenes/level/look/TerrainArt.h"

#include "core/DrawOrder.h"
#include "engine/base/BitRows.h"
#include "scenes/level/look/ChunkedMesh.h"
#include "scenes/level/look/WorldLook.h"

namespace {

/// Cells drawn beyond the grid's border.
constexpr int kBeyond = 3;
/// The inside stops this short of the air, which leaves the rim free to round the corners.
constexpr float kInset = 0.1f;
/// How far a rim's drawing may reach into the air.
constexpr float kOverhang = 0.16f;
/// The drawing "block" is this many rim tiles square, and "hollow" two.
constexpr int kBlockTiles = 6, kHollowTiles = 2;

enum Purpose { kRimDice = 1, kBuriedDice };

/// Covers the ground with a repeating picture, in as few quads as it easily can.
///
/// It works on a lattice whose even lines are the narrow joints between cells and whose odd lines are the
/// cells' cores. A joint is ground only if the cells on both sides are, which is what makes the inset.
class InsidePainter {
public:
    InsidePainter(const TerrainGrid& grid, Picture picture, ChunkedMesh& mesh)
        : grid(grid),
          picture(picture),
          mesh(mesh),
          size(picture->bounds.Size() / kPixelsPerUnit),
          columns(2 * int(std::lround(size.x))),
          rows(2 * int(std::lround(size.y))) {}

    void Paint() {
        for (bottom = 0; bottom < 2 * (grid.Height() + 2 * kBeyond); bottom += rows) {
            for (left = 0; left < 2 * (grid.Width() + 2 * kBeyond); left += columns) PaintRepeat();
        }
    }

private:
    static float Coordinate(int line) {
        const int cell = line / 2 - kBeyond;
        return float(cell) + (line % 2 ? kInset : -kInset);
    }

    bool Ground(int i, int j) const {
        const int x1 = i / 2 - kBeyond, x0 = x1 - (i + 1) % 2, y1 = j / 2 - kBeyond, y0 = y1 - (j + 1) % 2;
        return x1 < grid.Width() + kBeyond && y1 < grid.Height() + kBeyond && grid.Solid(x0, y0) &&
               grid.Solid(x1, y0) && grid.Solid(x0, y1) && grid.Solid(x1, y1);
    }

    void PaintRepeat() {
        // One bit for each place of a row that is still to be painted.
        std::vector<uint64_t> bare(static_cast<size_t>(rows));
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < columns; ++i) bare[size_t(j)] |= uint64_t(Ground(left + i, bottom + j)) << i;
        }
        TakeRectangles(bare, [&](int i0, int j0, int i1, int j1) {
            const Vec2 origin = Point(0, 0), share{1 / size.x, 1 / size.y};
            const Rect area{Point(i0, j0), Point(i1, j1)};
            mesh.At(origin).Add({picture, area, {(area.min - origin) * share, (area.max - origin) * share}});
        });
    }

    Vec2 Point(int i, int j) const { return {Coordinate(left + i), Coordinate(bottom + j)}; }

    const TerrainGrid& grid;
    Picture picture;
    ChunkedMesh& mesh;
    Vec2 size;
    int columns, rows;
    int left = 0, bottom = 0;  ///< Of the repeat being painted.
};

/// Lays the edges and corners. A rim tile is centred on a point where four cells meet, and is cut from the
/// place that looks the same in a drawing of a block of ground, or of a hollow in it.
class RimPainter {
public:
    RimPainter(const TerrainGrid& grid, const WorldLook& look, ChunkedMesh& mesh)
        : grid(grid), block(look.Art("terrain/block")), hollow(look.Art("terrain/hollow")), mesh(mesh) {}

    void Paint(int x, int y) {
        // By row and column, from the bottom left.
        const bool solid[2][2]{{grid.Solid(x - 1, y - 1), grid.Solid(x, y - 1)},
                               {grid.Solid(x - 1, y), grid.Solid(x, y)}};
        const int count = solid[0][0] + solid[0][1] + solid[1][0] + solid[1][1];
        if (count == 0 || count == 4) return;

        const Vec2 point{float(x), float(y)};
        if (count == 2 && solid[0][0] != solid[1][1]) {
            const int stretch = DiceOfCell(x, y, kRimDice).Range(1, kBlockTiles - 1);
            const bool level = solid[0][0] == solid[0][1];
            const int side = solid[0][0] ? kBlockTiles - 1 : 0;
            Cut(block, kBlockTiles, level ? stretch : side, level ? side : stretch, point);
            return;
        }
        for (const int row : {1, 0}) {
            for (const int column : {0, 1}) {
                if (count == 3 && !solid[row][column]) {
                    Cut(hollow, kHollowTiles, 1 - column, 1 - row, point);
                } else if (count < 3 && solid[row][column]) {
                    Cut(block, kBlockTiles, column ? 0 : kBlockTiles - 1, row ? 0 : kBlockTiles - 1, point);
                }
            }
        }
    }

private:
    void Cut(Picture picture, int tiles, int column, int row, Vec2 point) {
        const Vec2 corner{float(column), float(row)};
        Rect part{corner, corner + Vec2{1, 1}};
        if (picture == block)
            part = part.Within(Rect{{}, {kBlockTiles, kBlockTiles}}.Grown(kOverhang - 0.5f));
        const Vec2 shift = point - corner - Vec2{0.5f, 0.5f};
        mesh.At(point).Add({picture,
                            {part.min + shift, part.max + shift},
                            {part.min / float(tiles), part.max / float(tiles)}});
    }

    const TerrainGrid& grid;
    Picture block, hollow;
    ChunkedMesh& mesh;
};

/// Stones, bones and lost things lie only where four cells of ground meet, well clear of the rim.
void Bury(const TerrainGrid& grid, const Assortment& things, int x, int y, ChunkedMesh& mesh) {
    constexpr float kStray = 0.14f;
    if ((x + y) % 2 != 0) return;  // Neighbours would overlap.
    if (!grid.Solid(x - 1, y - 1) || !grid.Solid(x, y - 1) || !grid.Solid(x - 1, y) || !grid.Solid(x, y))
        return;
    Random dice = DiceOfCell(x, y, kBuriedDice);
    if (const Picture thing = things.Pick(dice)) {
        const Vec2 point = Vec2{float(x), float(y)} + dice.InsideUnitCircle() * kStray;
        const float size = dice.Range(0.75f, 1.f);
        mesh.At(point).Add(thing, point, {dice.Chance(50) ? size : -size, size});
    }
}

}  // namespace

void BuildTerrainArt(GameObject& wave, const TerrainGrid& grid, Theme theme, bool water) {
    const WorldLook look(theme, water);
    ChunkedMesh inside(wave, "TerrainInside", DrawOrder::kTerrain);
    InsidePainter(grid, look.Art("terrain/inside"), inside).Paint();

    ChunkedMesh details(wave, "TerrainDetails", DrawOrder::kTerrain + 1);
    RimPainter rim(grid, look, details);
    const Assortment buried = look.Assorted("buried", "terrain");
    for (int y = 1 - kBeyond; y < grid.Height() + kBeyond; ++y) {
        for (int x = 1 - kBeyond; x < grid.Width() + kBeyond; ++x) {
            rim.Paint(x, y);
            Bury(grid, buried, x, y, details);
        }
    }
}
