#include "core/kit/AlphanumComparatorFast.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Removes the leading run of digits, or of anything else, and returns it.
std::string_view TakeChunk(std::string_view& text) {
    const auto end = std::ranges::find(text, !IsDigit(text.front()), IsDigit);
    const std::string_view chunk(text.begin(), end);
    text.remove_prefix(chunk.size());
    return chunk;
}

int CompareNumbers(std::string_view x, std::string_view y) {
    while (x.starts_with('0')) x.remove_prefix(1);
    while (y.starts_with('0')) y.remove_prefix(1);
    return x.size() == y.size() ? x.compare(y) : int(x.size()) - int(y.size());
}

/// As in a dictionary: case only breaks a tie, with the small letter first.
int CompareWords(std::string_view x, std::string_view y) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    if (std::ranges::lexicographical_compare(x, y, {}, lower, lower)) return -1;
    if (std::ranges::lexicographical_compare(y, x, {}, lower, lower)) return 1;
    return y.compare(x);
}

}  // namespace

int AlphanumComparatorFast::Compare(std::string_view x, std::string_view y) {
    const int byLength = int(x.size()) - int(y.size());
    while (!x.empty() && !y.empty()) {
        const std::string_view a = TakeChunk(x), b = TakeChunk(y);
        const int order =
            IsDigit(a.front()) && IsDigit(b.front()) ? CompareNumbers(a, b) : CompareWords(a, b);
        if (order != 0) return order;
    }
    return byLength;
}
