// Rounding to decimal places.
#pragma once

#include <cmath>

namespace MathUtil {

/// An exact half goes to the even neighbour.
inline float Round(float value, int digits) {
    const float scale = std::pow(10.f, float(digits));
    return std::nearbyint(value * scale) / scale;
}

}  // namespace MathUtil
