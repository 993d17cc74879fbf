// Covers part of a grid with a repeating picture, in as few quads as it easily can.
#pragma once

#include <functional>

#include "scenes/level/TerrainGrid.h"
#include "scenes/level/look/ChunkedMesh.h"

/// Cells drawn beyond the grid's border.
constexpr int kCellsBeyond = 3;

/// Whether to paint where the cells from (x0, y0) to (x1, y1) meet: one cell's core, or the narrow joint
/// between two or four.
using Meeting = std::function<bool(int x0, int y0, int x1, int y1)>;

/// The picture is a whole number of cells in size.
void PaintRepeats(const TerrainGrid& grid, Picture picture, const Meeting& painted, ChunkedMesh& mesh);
