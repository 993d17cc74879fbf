#include "engine/render/Font.h"

#include <fmt/format.h>

#include <bit>
#include <fstream>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/base/InputError.h"

namespace {

// Lengths here are in font sizes.
constexpr float kLineHeight = 1.2f;
/// Puts the middle of a capital in the middle of its line.
constexpr float kBaseLine = 0.95f;
constexpr float kUnlimited = INFINITY;
/// Text up to this many screen pixels in size is drawn from the small glyphs.
constexpr float kLargestSmallText = 48;

struct Glyph {
    struct Pictures {
        Picture small, large;
    };
    char32_t code = 0;
    float advance = 0;
    Pictures fill, outline;
};

class Typeface {
public:
    Typeface() {
        const std::filesystem::path file = Assets::Folder() / "art/font.metrics";
        std::ifstream in(file);
        uint32_t code = 0, next = 0;
        float length = 0;
        for (std::string kind; in >> kind >> code;) {
            if (kind == "glyph" && in >> length) {
                glyphs[code] = {code, length, PicturesOf("fill", code), PicturesOf("outline", code)};
            } else if (kind == "kerning" && in >> next >> length) {
                kernings[Pair(code, next)] = length;
            }
        }
        if (!in.eof() || !glyphs.contains('?')) throw InputError(file, "the font's metrics cannot be read");
    }

    /// A question mark stands in for what the font lacks.
    const Glyph& Find(char32_t code) const {
        const auto found = glyphs.find(code);
        return found == glyphs.end() ? glyphs.at('?') : found->second;
    }

    float Kerning(char32_t first, char32_t second) const {
        const auto found = kernings.find(Pair(first, second));
        return found == kernings.end() ? 0 : found->second;
    }

private:
    static uint64_t Pair(char32_t first, char32_t second) { return uint64_t(first) << 32 | second; }
    static Glyph::Pictures PicturesOf(std::string_view kind, uint32_t code) {
        return {fmt::format("font/small/{}/{}", kind, code), fmt::format("font/large/{}/{}", kind, code)};
    }

    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<uint64_t, float> kernings;
};

/// Takes the first character off UTF-8 text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = uint8_t(text.front());
    char32_t code = lead & (0xff >> std::countl_one(lead));
    text.remove_prefix(1);
    for (; lead >= 0x80 && !text.empty() && (text.front() & 0xc0) == 0x80; text.remove_prefix(1)) {
        code = code << 6 | (text.front() & 0x3f);
    }
    return code;
}

/// Calls `visit(glyph, x)` along a line, and gives the line's width.
template <class Visit>
float Walk(std::string_view line, Visit visit) {
    static const Typeface typeface;
    float x = 0;
    for (char32_t previous = 0; !line.empty();) {
        const Glyph& glyph = typeface.Find(TakeCharacter(line));
        x += typeface.Kerning(previous, glyph.code);
        visit(glyph, x);
        x += glyph.advance;
        previous = glyph.code;
    }
    return x;
}

float Width(std::string_view line) {
    return Walk(line, [](const Glyph&, float) {});
}

/// As many words from the start of a paragraph as fit within `limit`, and at least one.
std::string_view FirstLine(std::string_view paragraph, float limit) {
    if (limit == kUnlimited) return paragraph;
    std::string_view line = paragraph.substr(0, paragraph.find(' '));
    while (line.size() < paragraph.size()) {
        const std::string_view longer = paragraph.substr(0, paragraph.find(' ', line.size() + 1));
        if (Width(longer) > limit) break;
        line = longer;
    }
    return line;
}

template <class Visit>
void ForEachLine(std::string_view text, float limit, Visit visit) {
    while (!text.empty()) {
        const std::string_view line = FirstLine(text.substr(0, text.find('\n')), limit);
        visit(line);
        text.remove_prefix(std::min(text.size(), line.size() + 1));
    }
}

/// Text at one size, broken into lines.
struct Layout {
    float size;
    float limit;  ///< The width at which lines break.
    Vec2 extent;

    Layout(std::string_view text, float size, bool wraps, float width)
        : size(size), limit(wraps ? width / size : kUnlimited) {
        ForEachLine(text, limit, [&](std::string_view line) {
            extent = {std::max(extent.x, Width(line)), extent.y + kLineHeight};
        });
    }

    /// The factor that would make it fill `room`. The space above and below the letters may stick out.
    float Fit(Vec2 room) const {
        return std::min(room.x / extent.x, room.y / (extent.y - (kLineHeight - 1))) / size;
    }
};

Layout Fitted(std::string_view text, const TextStyle& style, Vec2 room) {
    constexpr float kShrinkStep = 0.95f, kSmallestWrapped = 8;
    Layout layout(text, style.size, style.wraps, room.x);
    // Smaller text breaks into other lines, so it is tried out step by step.
    while (style.wraps && layout.Fit(room) < 1 && layout.size > kSmallestWrapped) {
        layout = Layout(text, layout.size * kShrinkStep, true, room.x);
    }
    layout.size *= std::min(1.f, layout.Fit(room));
    return layout;
}

}  // namespace

Vec2 Font::Measure(std::string_view text, const TextStyle& style, float width) {
    return Layout(text, style.size, style.wraps, width).extent * style.size;
}

void Font::Draw(DrawList& list, std::string_view text, const TextStyle& style, const Rect& box,
                const Affine& toScreen, Color fill, Color outline) {
    if (text.empty() || box.Size().x <= 0 || box.Size().y <= 0) return;
    const Layout layout = Fitted(text, style, box.Size());
    const float across = style.align == Align::Left ? 0 : style.align == Align::Centre ? 0.5f : 1;
    const Affine toText = toScreen * Affine::From({Lerp(box.min.x, box.max.x, across), box.Centre().y}, 0,
                                                  {layout.size, layout.size});
    const bool small = toText.yAxis.Length() <= kLargestSmallText;

    const auto drawLayer = [&](Glyph::Pictures Glyph::*layer, Color color) {
        float y = layout.extent.y / 2 - kBaseLine;
        ForEachLine(text, layout.limit, [&](std::string_view line) {
            const float left = -Width(line) * across;
            Walk(line, [&](const Glyph& glyph, float x) {
                list.Add(small ? (glyph.*layer).small : (glyph.*layer).large,
                         toText * Affine::From({left + x, y}), color);
            });
            y -= kLineHeight;
        });
    };
    // All outlines first, or each would cut into the letter before it.
    if (style.outlined) drawLayer(&Glyph::outline, outline);
    drawLayer(&Glyph::fill, fill);
}
