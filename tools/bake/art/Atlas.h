// Packs pictures onto pages, and writes the pages with the index that the game's `Picture` reads.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "engine/base/Math.h"

/// The longest side of a page: every graphics chip takes this much.
constexpr int kLargestPage = 2048;

struct Piece {
    std::string name;
    std::string skin;  ///< Pieces of different skins never share a page.
    /// Nor do those of different shelves. Without one, a small piece is on the nameless shelf.
    std::optional<std::string> shelf;
    bool inFirstSkin = false;
    Bitmap bitmap;  ///< Without pixels for a blank piece.
    Rect bounds;    ///< Around the pivot, y down.
    std::array<float, 4> slice{};
};

/// The pages go into a folder beside `index` and of its name, in place of whatever was there.
void WriteAtlas(const std::vector<Piece>& pieces, const std::filesystem::path& index);
