/*
 * Paints a wall behind the cells that MarkEnclosed finds, then trims it wherever such a cell meets
 * the open air. The marked copy of the grid drives both steps: PaintRepeats asks `walled` about
 * each core and joint, and Hem is called for each enclosed cell. A world whose data does not turn
 * `backWall` on is left without either mesh.
 */
#include "scenes/level/look/BackWall.h"

#include "core/DrawOrder.h"
#include "scenes/level/look/Enclosure.h"
#include "scenes/level/look/RepeatPainter.h"
#include "scenes/level/look/WorldLook.h"

namespace {

/// The drawings of the wall's edges are this many cells long.
constexpr int kEdgeCells = 3;

/// Lays an edge on each side where that enclosed cell meets the open air.
void Hem(const TerrainGrid& caves, int x, int y, Picture side, Picture top, ChunkedMesh& mesh) {
    const auto open = [&](int column, int row) {
        return !caves.Solid(column, row) && !caves.Occupied(column, row);
    };
    // Which third of the drawing falls on this cell, so that neighbours carry on from each other.
    // Adding kCellsBeyond keeps the remainder from going negative: cell -1 gives 2/3, cell 4 gives
    // 1/3.
    const auto stretch = [](int cell) { return float((cell + kCellsBeyond) % kEdgeCells) / kEdgeCells; };
    constexpr float kShare = 1.f / kEdgeCells;
    const Vec2 corner{float(x), float(y)};
    for (const int way : {-1, 1}) {
        // Negative on the left and at the bottom, which mirrors the drawing about the cell's
        // border, so that one picture serves both sides.
        const float scale = float(way) / kPixelsPerUnit;
        const Vec2 line = way > 0 ? corner + Vec2{1, 1} : corner;
        if (open(x + way, y)) {
            mesh.At(corner).Add({side,
                                 {{line.x + side->bounds.min.x * scale, corner.y},
                                  {line.x + side->bounds.max.x * scale, corner.y + 1}},
                                 {{0, stretch(y)}, {1, stretch(y) + kShare}}});
        }
        if (open(x, y + way)) {
            mesh.At(corner).Add({top,
                                 {{corner.x, line.y + top->bounds.min.y * scale},
                                  {corner.x + 1, line.y + top->bounds.max.y * scale}},
                                 {{stretch(x), 0}, {stretch(x) + kShare, 1}}});
        }
    }
}

}  // namespace

void BuildBackWall(GameObject& wave, const TerrainGrid& grid, Theme theme, bool water) {
    const WorldLook look(theme, water);
    if (!look.data.Get("backWall", false)) return;
    const TerrainGrid caves = MarkEnclosed(grid);

    // It reaches a joint into the ground, behind the rounded corners.
    const auto walled = [&](int x0, int y0, int x1, int y1) {
        int enclosed = 0, solid = 0;
        for (const int y : {y0, y1}) {
            for (const int x : {x0, x1}) {
                enclosed += caves.Occupied(x, y);
                solid += caves.Solid(x, y);
            }
        }
        // At a joint between two cells each counts twice: an enclosed cell beside ground gives 2 +
        // 2 and is painted, beside open air 2 + 0 and is not. Ground alone gives 0 + 4 and is left
        // out.
        return enclosed > 0 && enclosed + solid == 4;
    };
    ChunkedMesh wall(wave, "BackWall", DrawOrder::kBackWall);
    PaintRepeats(grid, look.Art("wall/wall"), walled, wall);

    ChunkedMesh edges(wave, "BackWallEdges", DrawOrder::kBackWall + 1);
    const Picture side = look.Art("wall/side"), top = look.Art("wall/top");
    for (int y = -kCellsBeyond; y < grid.Height() + kCellsBeyond; ++y) {
        for (int x = -kCellsBeyond; x < grid.Width() + kCellsBeyond; ++x) {
            if (caves.Occupied(x, y)) Hem(caves, x, y, side, top, edges);
        }
    }
}
