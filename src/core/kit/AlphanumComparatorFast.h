// Natural order, in which "level2" comes before "level10".
#pragma once

#include <string_view>

struct AlphanumComparatorFast {
    /// Negative when `x` comes first. Runs of digits count as numbers, of any length.
    static int Compare(std::string_view x, std::string_view y);

    bool operator()(std::string_view x, std::string_view y) const { return Compare(x, y) < 0; }
};
