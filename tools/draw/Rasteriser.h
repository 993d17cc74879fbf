// Draws a draw list without a window or a graphics chip.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/DrawList.h"

/// Rows of red, green, blue and alpha, from the top.
struct Raster {
    using Pixel = std::array<uint8_t, 4>;

    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

/// The frame on black, sampled and blended as the window does it.
Raster Rasterise(const DrawList& list);
/// Throws `InputError` when the file cannot be written.
void SavePng(const DrawList& list, const std::filesystem::path& file);
