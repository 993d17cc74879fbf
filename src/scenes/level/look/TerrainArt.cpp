#include "scenes/level/look/TerrainArt.h"

#include "core/DrawOrder.h"
#include "scenes/level/look/RepeatPainter.h"
#include "scenes/level/look/WorldLook.h"

namespace {

/// How far a rim's drawing may reach into the air.
constexpr float kOverhang = 0.16f;
/// The drawing "block" is this many rim tiles square, and "hollow" two.
constexpr int kBlockTiles = 6, kHollowTiles = 2;

enum Purpose { kRimDice = 1, kBuriedDice, kDeepDice };

/// Lays the edges and corners. A rim tile is centred on a point where four cells meet, and is cut from the
/// place that looks the same in a drawing of a block of ground, or of a hollow in it.
class RimPainter {
public:
    RimPainter(const TerrainGrid& grid, const WorldLook& look, ChunkedMesh& blocks, ChunkedMesh& hollows)
        : grid(grid),
          block(look.Art("terrain/block")),
          hollow(look.Art("terrain/hollow")),
          blocks(blocks),
          hollows(hollows) {}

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
        (picture == block ? blocks : hollows)
            .At(point)
            .Add({picture,
                  {part.min + shift, part.max + shift},
                  {part.min / float(tiles), part.max / float(tiles)}});
    }

    const TerrainGrid& grid;
    Picture block, hollow;
    ChunkedMesh &blocks, &hollows;  ///< Apart, since the two drawings are on different pages.
};

/// Things lie in the ground at points where four cells meet, well clear of the rim and of each other.
class Burier {
public:
    Burier(const TerrainGrid& grid, const WorldLook& look, ChunkedMesh& mesh)
        : grid(grid),
          small(look.Assorted("buried", "terrain")),
          large(look.Assorted("deep", "terrain")),
          mesh(mesh) {}

    void Bury(int x, int y) {
        // The ground is parted into plots, each with one point where a large thing may lie.
        const int plotX = (x + kPlotWidth) / kPlotWidth, plotY = (y + kPlotHeight) / kPlotHeight;
        Random plotDice = DiceOfCell(plotX, plotY, kDeepDice);
        const int deepX = (plotX - 1) * kPlotWidth + plotDice.Range(2, kPlotWidth - 2);
        const int deepY = (plotY - 1) * kPlotHeight + plotDice.Range(1, kPlotHeight - 1);
        const Picture deep = large.Pick(plotDice);
        if (deep && std::abs(x - deepX) <= 2 && std::abs(y - deepY) <= 1 && SolidAround(deepX, deepY, 2)) {
            if (x == deepX && y == deepY) Lay(deep, x, y, plotDice);
        } else if ((x + y) % 2 == 0 && SolidAround(x, y, 1)) {
            Random dice = DiceOfCell(x, y, kBuriedDice);
            if (const Picture thing = small.Pick(dice)) Lay(thing, x, y, dice);
        }
    }

private:
    static constexpr int kPlotWidth = 8, kPlotHeight = 5;

    bool SolidAround(int x, int y, int reach) const {
        for (int row = y - reach; row < y + reach; ++row) {
            for (int column = x - reach; column < x + reach; ++column) {
                if (!grid.Solid(column, row)) return false;
            }
        }
        return true;
    }

    void Lay(Picture thing, int x, int y, Random& dice) {
        constexpr float kStray = 0.14f;
        const Vec2 point = Vec2{float(x), float(y)} + dice.InsideUnitCircle() * kStray;
        const float size = dice.Range(0.75f, 1.f);
        mesh.At(point).Add(thing, point, {dice.Chance(50) ? size : -size, size});
    }

    const TerrainGrid& grid;
    Assortment small, large;
    ChunkedMesh& mesh;
};

}  // namespace

void BuildTerrainArt(GameObject& wave, const TerrainGrid& grid, Theme theme, bool water) {
    const WorldLook look(theme, water);
    ChunkedMesh inside(wave, "TerrainInside", DrawOrder::kTerrain);
    // The inside stops a joint short of the air, which leaves the rim free to round the corners.
    const auto ground = [&](int x0, int y0, int x1, int y1) {
        return grid.Solid(x0, y0) && grid.Solid(x1, y0) && grid.Solid(x0, y1) && grid.Solid(x1, y1);
    };
    PaintRepeats(grid, look.Art("terrain/inside"), ground, inside);

    ChunkedMesh edges(wave, "TerrainEdges", DrawOrder::kTerrain + 1);
    ChunkedMesh details(wave, "TerrainDetails", DrawOrder::kTerrain + 2);
    RimPainter rim(grid, look, edges, details);
    Burier burier(grid, look, details);
    for (int y = 1 - kCellsBeyond; y < grid.Height() + kCellsBeyond; ++y) {
        for (int x = 1 - kCellsBeyond; x < grid.Width() + kCellsBeyond; ++x) {
            rim.Paint(x, y);
            burier.Bury(x, y);
        }
    }
}
