// Pixels in memory, and what the bake does to them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/AlphaMap.h"

/// Straight alpha, laid out as in a PNG file.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Whole pixels from the top left.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    Area Grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
};

struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(size_t(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    bool Has(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    /// The smallest area that holds every pixel that is not wholly clear.
    Area Ink() const;
    bool Opaque() const;
    /// Each cell answers for the pixels around it too, which smooth sampling reaches.
    AlphaMap MapAlpha() const;
    /// What lies outside this bitmap is clear.
    Bitmap Cropped(Area area) const;
    /// White, with the same alpha.
    Bitmap Silhouette() const;
    /// Gives clear pixels the colour of the ink beside them, which smooth sampling would otherwise darken.
    void Bleed();
};
