/*
 * Draws the font's glyphs with SDL_ttf at a master size, and turns them into fill and outline
 * pictures in two sizes. The path is Render, Shape::Thickened with the radius of a fill or an
 * outline, then Shape::Shrunk, which averages master pixels and converts to font sizes.
 * WriteMetrics measures the same characters from the same open font, so pictures and metrics agree
 * in scale. Shape works in master pixels from the pen until Shrunk divides by kMasterSize.
 */
#include "Typeface.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <fstream>
#include <map>

#include "engine/base/InputError.h"

namespace {

using Typeface = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// Glyphs are drawn this large and then shrunk, so that rounding to pixels does not show.
constexpr int kMasterSize = 400;
// In master pixels, as the two below are: 42 / 400 is about a tenth of the font size.
constexpr int kOutlineWidth = 42;
/// Thickens the letters to hold their own beside the art's heavy lines.
constexpr int kExtraWeight = 6;
constexpr int kSmallestKerning = 3;
// Shrinking 400 by 10 gives 40 pixels to the font size, and by 4 gives 100.
constexpr struct {
    const char* name;
    int shrink;
    bool shelved;  ///< Many screens need no large glyphs, and few the accented ones.
} kSizes[] = {{"small", 10, false}, {"large", 4, true}};

std::u16string Characters() {
    std::u16string characters = u"…’–";
    for (char16_t code = u' '; code <= u'~'; ++code) characters += code;
    for (char16_t code = u'¡'; code <= u'ÿ'; ++code) characters += code;
    return characters;
}

Typeface Open(const std::filesystem::path& file) {
    Typeface font(TTF_OpenFont(file.c_str(), kMasterSize), TTF_CloseFont);
    if (!font) throw InputError(file, TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// Trimmed to its ink.
Bitmap Render(const Typeface& font, char16_t code) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph_Blended(font.get(), code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are found by pitch, which may exceed the width in bytes. Blended glyphs are 32-bit
        // ARGB, with the coverage in the top byte.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < bitmap.width; ++x) bitmap.At(x, y).a = uint8_t(row[x] >> 24);
    }
    // The crop has to match the glyph's metrics, since BakeTypeface places this corner by them.
    return bitmap.Cropped(bitmap.Ink());
}

/// A glyph's ink, with its top left corner's place from the pen (y down).
struct Shape {
    Bitmap ink;
    int x = 0, y = 0;

    /// With a round pen drawn over it. FreeType's own stroker leaves specks in small counters.
    Shape Thickened(int radius) const {
        Bitmap thick(ink.width + 2 * radius, ink.height + 2 * radius);
        const auto solid = [&](int column, int row) {
            return ink.Has(column, row) && ink.At(column, row).a >= 128;
        };
        for (int row = 0; row < ink.height; ++row) {
            // Walks the runs of solid pixels in a row; ++end steps over the clear pixel that ended
            // one.
            for (int first = 0, end = 0; first < ink.width; first = ++end) {
                while (solid(end, row)) ++end;
                for (int down = -radius; down <= radius && end > first; ++down) {
                    // Half the pen's width at this height. With radius 6, a run of 5 pixels
                    // becomes 17 wide in its own row and 13 wide 4 rows off, and stays 5 wide 6
                    // rows off.
                    const int reach = int(std::lround(std::sqrt(radius * radius - down * down)));
                    std::fill_n(&thick.At(radius + first - reach, radius + row + down),
                                end - first + 2 * reach, Pixel{.a = 255});
                }
            }
        }
        return {std::move(thick), x - radius, y - radius};
    }

    Piece Shrunk(int factor, std::string name) const {
        // The pixel grid starts at the pen, so that all glyphs meet the base line alike.
        const auto cell = [&](int at) { return int(std::floor(float(at) / float(factor))); };
        const Area area =
            Area{cell(x), cell(y), cell(x + ink.width) - cell(x) + 1, cell(y + ink.height) - cell(y) + 1}
                .Grown(1);
        std::vector<int> sums(size_t(area.width) * area.height);
        for (int row = 0; row < ink.height; ++row) {
            for (int column = 0; column < ink.width; ++column) {
                sums[(cell(y + row) - area.y) * area.width + cell(x + column) - area.x] +=
                    ink.At(column, row).a;
            }
        }
        Bitmap bitmap(area.width, area.height);
        // A cell gathers up to factor * factor pixels, so the division gives their mean and never
        // exceeds 255.
        for (size_t i = 0; i < sums.size(); ++i)
            bitmap.pixels[i] = {255, 255, 255, uint8_t(sums[i] / (factor * factor))};
        const Vec2 corner{float(area.x), float(area.y)}, size{float(area.width), float(area.height)};
        const float pixel = float(factor) / kMasterSize;
        return {.name = std::move(name),
                .bitmap = std::move(bitmap),
                .bounds = {corner * pixel, (corner + size) * pixel}};
    }
};

/// How much `text` widens a line. The font keeps its kerning where only the shaping of a line finds it.
int Width(const Typeface& font, const std::u16string& text) {
    // The text is measured between two bars and the width of the bare bars taken off, so lone
    // characters and pairs are measured alike.
    const auto line = [&](const std::u16string& inner) {
        std::vector<Uint16> codes{u'|'};
        codes.insert(codes.end(), inner.begin(), inner.end());
        codes.insert(codes.end(), {u'|', 0});
        int width = 0;
        TTF_SizeUNICODE(font.get(), codes.data(), &width, nullptr);
        return width;
    };
    return line(text) - line({});
}

void WriteMetrics(const Typeface& font, const std::filesystem::path& file) {
    std::ofstream out(file);
    std::map<char16_t, int> advances;
    for (const char16_t code : Characters()) {
        advances[code] = Width(font, {code});
        // The extra weight goes into the written advance only; kerning below is the pair's width
        // less both raw advances.
        out << fmt::format("glyph {} {}\n", int(code), float(advances[code] + kExtraWeight) / kMasterSize);
    }
    for (const auto& [first, firstAdvance] : advances) {
        for (const auto& [second, secondAdvance] : advances) {
            const int kerning = Width(font, {first, second}) - firstAdvance - secondAdvance;
            if (std::abs(kerning) < kSmallestKerning) continue;
            out << fmt::format("kerning {} {} {}\n", int(first), int(second), float(kerning) / kMasterSize);
        }
    }
    if (!out.flush()) throw InputError(file, "cannot be written");
}

}  // namespace

std::vector<Piece> BakeTypeface(const std::filesystem::path& font, const std::filesystem::path& metrics) {
    TTF_Init();
    const Typeface typeface = Open(font);
    WriteMetrics(typeface, metrics);

    std::vector<Piece> pieces{{.name = "font/white",
                               .bitmap = {4, 4, {255, 255, 255, 255}},
                               .bounds = Rect::Around({}, {100, 100})}};
    for (const char16_t code : Characters()) {
        int left = 0, top = 0;
        // Asks for the left edge and the top. The top counts upwards from the base line, hence the
        // minus sign below.
        TTF_GlyphMetrics(typeface.get(), code, &left, nullptr, nullptr, &top, nullptr);
        const Shape glyph{Render(typeface, code), left, -top};
        for (const auto& [kind, radius] : {std::pair{"fill", kExtraWeight}, {"outline", kOutlineWidth}}) {
            const Shape shape = glyph.Thickened(radius);
            for (const auto& size : kSizes) {
                std::string name = fmt::format("font/{}/{}/{}", size.name, kind, int(code));
                // A character without ink still gets its names, with no picture.
                pieces.push_back(glyph.ink.pixels.empty() ? Piece{.name = name}
                                                          : shape.Shrunk(size.shrink, name));
                if (size.shelved) pieces.back().shelf = code <= u'~' ? "large" : "accented";
            }
        }
    }
    return pieces;
}
