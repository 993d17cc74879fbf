// Small grids of yes and no, kept as one word for each row.
#pragma once

#include <bit>
#include <cstdint>
#include <span>

/// The bits from `first` up to but not including `end`.
constexpr uint64_t BitRun(int first, int end) {
    return end <= first ? 0 : ~uint64_t{0} >> (64 - (end - first)) << first;
}

/// Clears the grid, reporting what was set as a few rectangles: `take(column, row, endColumn, endRow)`.
template <class Take>
void TakeRectangles(std::span<uint64_t> rows, Take take) {
    for (size_t row = 0; row < rows.size(); ++row) {
        while (rows[row] != 0) {
            const int column = std::countr_zero(rows[row]);
            const int endColumn = column + std::countr_one(rows[row] >> column);
            const uint64_t run = BitRun(column, endColumn);
            size_t endRow = row;
            while (endRow < rows.size() && (rows[endRow] & run) == run) rows[endRow++] &= ~run;
            take(column, int(row), endColumn, int(endRow));
        }
    }
}
