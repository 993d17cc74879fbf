/*
 * Lays out the pictures under a path in rows, each with its label above it, and draws them with a
 * cross at the pivot. The names come from the art index. A first pass chooses skin, zoom and place
 * for each cell and so finds the sheet's size, which `Paper` needs before the second pass can
 * draw.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/base/InputError.h"
#include "sheet/Paper.h"
#include "sheet/Sheets.h"

namespace {

struct Cell {
    Picture picture;
    std::string label;
    float zoom;
    Rect area;
};

/// The plain names of the pictures at or under `path`.
std::set<std::string> NamesUnder(const std::string& path) {
    // The index is that of the path's first part: "enemies/snow" is looked up in enemies.index.
    std::ifstream index(Assets::Folder() / "art" / (path.substr(0, path.find('/')) + ".index"));
    std::set<std::string> names;
    for (std::string line; std::getline(index, line);) {
        std::string kind, name;
        std::istringstream(line) >> kind >> name;
        // The added slashes make the match end at a whole part: "hero" takes "hero" and
        // "hero/run", but not "heroine".
        if (kind != "page" && (name + '/').starts_with(path + '/') &&
            name.find_first_of("@#") == std::string::npos)
            names.insert(name);
    }
    if (names.empty()) throw InputError("art/" + path, "there are no such pictures");
    return names;
}

}  // namespace

DrawList ArtSheet(const SheetOptions& options) {
    constexpr float kLargestCell = kSheetWidth / 2 - 2 * Paper::kGap, kPivotArm = 4;
    std::vector<Cell> cells;
    Vec2 pen{Paper::kGap, 0}, size;
    bool skinFound = options.skin.empty();
    for (const std::string& name : NamesUnder(options.name)) {
        const bool skinned = Picture::Exists(name + '@' + options.skin);
        // One picture with the skin is enough. The others are shown as they are, and only a skin
        // that none of them has is an error.
        skinFound |= skinned;
        const Picture picture = skinned ? Picture(name).InSkin(options.skin) : Picture(name);
        const Vec2 own = picture->bounds.Size();
        // Only ever shrinks: the largest cell is 1800 / 2 - 16 = 884, so a picture 1768 wide gets
        // 0.5 and a small one stays at 1.
        const float zoom =
            options.zoom > 0 ? options.zoom : kLargestCell / std::max({own.x, own.y, kLargestCell});
        const std::string label = name.substr(name == options.name ? 0 : options.name.size() + 1);
        const float width = std::max(own.x * zoom, Font::Measure(label, Paper::kLabelStyle, 0).x);
        // `size.y` is already below the lowest cell so far, so rows of uneven height do not
        // overlap.
        if (pen.x + width > kSheetWidth) pen = {Paper::kGap, size.y};
        const Vec2 corner = pen + Vec2{0, Paper::kLabelHeight};
        cells.push_back({picture, label, zoom, {corner, corner + Vec2{width, own.y * zoom}}});
        pen.x += width + 2 * Paper::kGap;
        size = {std::max(size.x, pen.x), std::max(size.y, cells.back().area.max.y + Paper::kGap)};
    }
    if (!skinFound) throw InputError("art/" + options.name, "there is no skin \"" + options.skin + '"');

    Paper paper(size, options.paper);
    for (const auto& [picture, label, zoom, area] : cells) {
        // Drawings have y upwards and the sheet downwards, so the pivot is measured from the left
        // and top bounds. With bounds from -10 -5 to 30 45 and a zoom of 2, it lies 20 right of
        // the corner and 90 below it.
        const Affine toSheet =
            Paper::Placed(area.min + Vec2{-picture->bounds.min.x, picture->bounds.max.y} * zoom, zoom);
        paper.Label(label, area.min - Vec2{0, Paper::kLabelHeight}, area.Size().x);
        paper.Fill(toSheet * picture->bounds, Paper::kCell);
        paper.list.Add(picture, toSheet, kWhite);
        // A pivot outside the picture would put its cross on a neighbour or a label.
        if (!picture->page || !picture->bounds.Contains({})) continue;
        paper.Fill({toSheet.origin - Vec2{kPivotArm, 0}, toSheet.origin + Vec2{kPivotArm + 1, 1}},
                   Paper::kGuide);
        paper.Fill({toSheet.origin - Vec2{0, kPivotArm}, toSheet.origin + Vec2{1, kPivotArm + 1}},
                   Paper::kGuide);
    }
    return paper.list;
}
