// A coarse map of where a large picture is wholly clear and where it is wholly opaque. The bake makes it.
#pragma once

#include <array>
#include <cstdint>

struct AlphaMap {
    /// Cells along each side of the picture.
    static constexpr int kCells = 64;
    /// From the top; bit 0 of a row is its leftmost cell.
    using Rows = std::array<uint64_t, kCells>;

    Rows clear{}, opaque{};
};
