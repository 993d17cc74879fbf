#include "Bitmap.h"

#include <algorithm>

Area Bitmap::Ink() const {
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

Bitmap Bitmap::Cropped(Area area) const {
    Bitmap cropped(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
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
                    if (At(nearX, nearY).a > strongest.a) strongest = At(nearX, nearY);
                }
            }
            At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}
