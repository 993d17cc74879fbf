#include "Atlas.h"

#include <SDL_image.h>
#include <fmt/ranges.h>

#include <fstream>
#include <future>
#include <map>
#include <optional>

#include <algorithm>
#include "engine/base/InputError.h"

namespace {

/// Each piece's outermost pixels are repeated this far around it, so that sampling never reaches a neighbour.
constexpr int kExtrusion = 1;

std::string FullName(const Piece& piece) {
    return piece.skin.empty() ? piece.name : piece.name + '@' + piece.skin;
}

/// Lets the game skip the clear parts of a piece as wide as half the view, and what its opaque parts hide.
std::string AlphaLine(const Piece& piece) {
    constexpr float kLarge = 960;
    if (piece.bounds.Size().x < kLarge || piece.bitmap.Opaque()) return "";
    const AlphaMap map = piece.bitmap.MapAlpha();
    return fmt::format("alpha {} {:x} {:x}\n", FullName(piece), fmt::join(map.clear, " "),
                       fmt::join(map.opaque, " "));
}

/// A piece as long as a page needs no extrusion along it: the page's own edge does the same.
int Padded(int length) {
    return std::min(length + 2 * kExtrusion, kLargestPage);
}

/// Fills up from the top, each piece as high and then as far left as it can go.
class Page {
public:
    explicit Page(int widthLimit) : skyline(widthLimit) {}

    bool Place(const Piece& piece) {
        const int cellWidth = Padded(piece.bitmap.width), cellHeight = Padded(piece.bitmap.height);
        std::optional<Area> best;
        for (int x = 0; x + cellWidth <= int(skyline.size()); ++x) {
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + cellWidth);
            if (y + cellHeight <= kLargestPage && (!best || y < best->y))
                best = {x, y, cellWidth, cellHeight};
        }
        if (!best) return false;
        std::fill_n(skyline.begin() + best->x, cellWidth, best->y + cellHeight);
        width = std::max(width, best->x + cellWidth);
        height = std::max(height, best->y + cellHeight);
        cells.push_back({&piece, *best});
        return true;
    }

    /// A whole opaque scene, which no tile is as large as. As JPEG it takes a quarter of the room.
    bool IsPainting() const {
        constexpr int kPixels = 750'000;
        return cells.size() == 1 && width * height >= kPixels && cells.front().piece->bitmap.Opaque();
    }

    std::string IndexLines(const std::string& file) const {
        std::string lines = fmt::format("page {} {} {}\n", file, width, height);
        for (const Cell& cell : cells) {
            const Piece& piece = *cell.piece;
            const Area at = cell.Inner();
            lines +=
                fmt::format("picture {} {} {} {} {} {} {} {} {} {} {:d}\n", FullName(piece), at.x, at.y,
                            at.width, at.height, piece.bounds.min.x, -piece.bounds.max.y, piece.bounds.max.x,
                            -piece.bounds.min.y, fmt::join(piece.slice, " "), piece.bitmap.Opaque());
            lines += AlphaLine(piece);
        }
        return lines;
    }

    void Save(const std::filesystem::path& file) const {
        Bitmap page(width, height);
        for (const Cell& cell : cells) {
            Bitmap bitmap = cell.piece->bitmap;
            bitmap.Bleed();
            const Area inner = cell.Inner();
            for (int y = cell.area.y; y < cell.area.y + cell.area.height; ++y) {
                for (int x = cell.area.x; x < cell.area.x + cell.area.width; ++x) {
                    page.At(x, y) = bitmap.At(std::clamp(x - inner.x, 0, inner.width - 1),
                                              std::clamp(y - inner.y, 0, inner.height - 1));
                }
            }
        }
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            SDL_CreateRGBSurfaceWithFormatFrom(page.pixels.data(), width, height, 32,
                                               width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        constexpr int kQuality = 95;
        const int status = IsPainting() ? IMG_SaveJPG(surface.get(), file.c_str(), kQuality)
                                        : IMG_SavePNG(surface.get(), file.c_str());
        if (status != 0) throw InputError(file, IMG_GetError());
    }

private:
    struct Cell {
        const Piece* piece;
        Area area;

        Area Inner() const {
            const Bitmap& bitmap = piece->bitmap;
            return {area.x + (area.width - bitmap.width) / 2, area.y + (area.height - bitmap.height) / 2,
                    bitmap.width, bitmap.height};
        }
    };

    std::vector<int> skyline;  ///< How far down each column is taken.
    int width = 0, height = 0;
    std::vector<Cell> cells;
};

/// Wide enough for a roughly square page.
int PageWidth(const std::vector<const Piece*>& pieces) {
    constexpr double kRoomForGaps = 1.1;
    double area = 0;
    int widest = 0;
    for (const Piece* piece : pieces) {
        area += Padded(piece->bitmap.width) * Padded(piece->bitmap.height);
        widest = std::max(widest, Padded(piece->bitmap.width));
    }
    return std::clamp(int(std::sqrt(area * kRoomForGaps)), widest, kLargestPage);
}

/// Such a piece has a page to itself: none of it is wasted, and it is in memory only when it is seen.
bool Large(const Piece* piece) {
    constexpr size_t kPixels = 120'000;
    return !piece->shelf && piece->bitmap.pixels.size() >= kPixels;
}

std::vector<Page> Pack(std::vector<const Piece*> pieces) {
    std::ranges::stable_sort(pieces, std::greater{}, [](const Piece* piece) { return piece->bitmap.height; });
    std::vector<Page> pages;
    for (const Piece* piece : pieces) {
        if (Large(piece)) pages.emplace_back(kLargestPage).Place(*piece);
    }
    std::erase_if(pieces, Large);
    while (!pieces.empty()) {
        Page& page = pages.emplace_back(PageWidth(pieces));
        std::vector<const Piece*> left;
        for (const Piece* piece : pieces) {
            if (!page.Place(*piece)) left.push_back(piece);
        }
        pieces = std::move(left);
    }
    return pages;
}

}  // namespace

void WriteAtlas(const std::vector<Piece>& pieces, const std::filesystem::path& index) {
    std::map<std::string, std::vector<const Piece*>> shelves;
    std::string pageLines, otherLines;
    for (const Piece& piece : pieces) {
        if (piece.bitmap.pixels.empty()) {
            otherLines += fmt::format("blank {}\n", FullName(piece));
        } else {
            shelves[piece.skin + piece.shelf.value_or("")].push_back(&piece);
        }
        if (piece.inFirstSkin) otherLines += fmt::format("alias {} {}\n", piece.name, FullName(piece));
    }

    const std::filesystem::path folder = index.parent_path() / index.stem();
    remove_all(folder);
    create_directories(folder);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // Left to the first save, several threads would do it at once.
    std::vector<std::future<void>> saves;
    for (const auto& [shelf, members] : shelves) {
        int number = 0;
        for (Page& page : Pack(members)) {
            const std::string file = fmt::format("{}-{}.{}", shelf.empty() ? "page" : shelf, ++number,
                                                 page.IsPainting() ? "jpg" : "png");
            pageLines += page.IndexLines(index.stem() / file);
            saves.push_back(std::async(std::launch::async, &Page::Save, std::move(page), folder / file));
        }
    }
    for (auto& save : saves) save.get();
    if (!(std::ofstream(index) << pageLines << otherLines << std::flush))
        throw InputError(index, "cannot be written");
}
