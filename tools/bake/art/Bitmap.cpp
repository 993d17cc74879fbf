/*
 * Measures and transforms pixels in memory by their alpha. `Ink`, `Opaque` and `MapAlpha` only
 * read; `Cropped` and `Silhouette` return new bitmaps, while `Bleed` alters its own in place.
 */
#include "Bitmap.h"

#include <algorithm>

Area Bitmap::Ink() const {
    // `right` and `bottom` lie one past the ink: a lone pixel at (3, 5) gives {3, 5, 1, 1}. With
    // no ink, `right` stays 0 and the area is empty.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? Area{left, top, right - left, bottom - top} : Area{};
}

bool Bitmap::Opaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

AlphaMap Bitmap::MapAlpha() const {
    constexpr int kCells = AlphaMap::kCells;
    AlphaMap map;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            uint8_t least = UINT8_MAX, most = 0;
            // A cell that starts at 10, with the next at 20, reads 9 to 21; `Has` drops what falls
            // outside the bitmap.
            for (int y = row * height / kCells - 1; y <= (row + 1) * height / kCells + 1; ++y) {
                for (int x = column * width / kCells - 1; x <= (column + 1) * width / kCells + 1; ++x) {
                    if (!Has(x, y)) continue;
                    least = std::min(least, At(x, y).a);
                    most = std::max(most, At(x, y).a);
                }
            }
            // Bit `column` of word `row`. A cell with mixed or partial alpha sets neither bit.
            map.clear[row] |= uint64_t(most == 0) << column;
            map.opaque[row] |= uint64_t(least == UINT8_MAX) << column;
        }
    }
    return map;
}

Bitmap Bitmap::Cropped(Area area) const {
    Bitmap cropped(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // An area may reach past the edges: with x = -1, column 0 stays clear and column 1
            // takes source column 0.
            if (Has(area.x + x, area.y + y)) cropped.At(x, y) = At(area.x + x, area.y + y);
        }
    }
    return cropped;
}

Bitmap Bitmap::Silhouette() const {
    Bitmap white = *this;
    for (Pixel& pixel : white.pixels) pixel = {255, 255, 255, pixel.a};
    return white;
}

void Bitmap::Bleed() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a != 0) continue;
            Pixel strongest;
            for (int nearY = std::max(0, y - 1); nearY < std::min(height, y + 2); ++nearY) {
                for (int nearX = std::max(0, x - 1); nearX < std::min(width, x + 2); ++nearX) {
                    // Pixels already filled keep alpha 0 and so are never chosen here. The colour
                    // thus spreads one pixel only, whatever the order of the scan; a clear pixel
                    // with no ink beside it turns to clear black.
                    if (At(nearX, nearY).a > strongest.a) strongest = At(nearX, nearY);
                }
            }
            At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}
