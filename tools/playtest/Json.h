// The JSON of playtest's answers.
#pragma once

#include <cmath>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

/// Without the digits that a float only seems to have, and never -0.
inline double Rounded(float value) {
    return std::round(double(value) * 1e4) / 1e4 + 0.0;
}
