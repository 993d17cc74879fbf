// Which cells of a wave are ground, and which hold something else.
#pragma once

#include <algorithm>
#include <vector>

/// Cell (x, y) spans the unit square from (x, y), with y up from the bottom row.
class TerrainGrid {
public:
    enum class Cell : char { Empty, Ground, Occupied };

    TerrainGrid() = default;
    TerrainGrid(int width, int height) : width(width), height(height), cells(size_t(width * height)) {}

    int Width() const { return width; }
    int Height() const { return height; }
    void Set(int x, int y, Cell cell) { cells[size_t(y * width + x)] = cell; }

    /// Outside the grid the ground goes on as it is at the nearest border.
    bool Solid(int x, int y) const { return At(x, y) == Cell::Ground; }
    /// Something of the level stands there, so scenery keeps away.
    bool Occupied(int x, int y) const { return At(x, y) == Cell::Occupied; }

private:
    Cell At(int x, int y) const {
        return cells[size_t(std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1))];
    }

    int width = 0, height = 0;
    std::vector<Cell> cells;
};
