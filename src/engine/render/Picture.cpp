/*
 * Turns picture names into baked picture data by parsing atlas index files on demand. A `Picture`
 * asks one catalogue shared by the whole process, which derives the index file from the name,
 * reads it once and hands back a pointer into its own storage. Pictures keep that pointer, and
 * picture data in turn points at pages and alpha maps, so the containers must leave their elements
 * in place as they grow.
 */
#include "engine/render/Picture.h"

#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/base/InputError.h"

namespace {

/// Reads each atlas's index the first time that one of its pictures is asked for.
class Catalogue {
public:
    // The part before the first slash picks the file: "world/pickups/coin" is looked up in
    // art/world.index. A name without a slash is used whole.
    static std::filesystem::path IndexOf(std::string_view name) {
        return Assets::Folder() / "art" / (std::string(name.substr(0, name.find('/'))) + ".index");
    }

    const PictureData* Find(std::string_view name) {
        // The index is marked as read before it is parsed, so asking again for a name that it
        // lacks costs a lookup and not another parse.
        if (!pictures.contains(name) && indexes.insert(IndexOf(name)).second) Read(IndexOf(name));
        const auto found = pictures.find(name);
        return found == pictures.end() ? nullptr : &found->second;
    }

private:
    void Read(const std::filesystem::path& index) {
        // An index that cannot be opened yields no lines, so its names are simply not found.
        std::ifstream in(index);
        const AtlasPage* page = nullptr;
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            std::istringstream fields(line);
            std::string kind, name;
            fields >> kind >> name;
            if (kind == "page") {
                AtlasPage& added =
                    pages.emplace_back(AtlasPage{int(pages.size()), index.parent_path() / name});
                fields >> added.width >> added.height;
                if (!exists(added.file)) throw InputError(added.file, "there is no such file");
                // Later `picture` lines belong to this page until the next `page` line.
                page = &added;
            } else if (kind == "picture" && page) {
                // Assigning a fresh value drops what an earlier line of the same name had set,
                // while the entry keeps its address.
                ReadPicture(fields, *page, pictures[name] = {name});
            } else if (kind == "alpha" && pictures.contains(name)) {
                pictures[name].alphaMap = &ReadAlphaMap(fields);
            } else if (kind == "blank") {
                pictures[name] = {name};
            } else if (std::string original;
                       kind == "alias" && fields >> original && pictures.contains(original)) {
                (pictures[name] = pictures[original]).name = name;
            } else {
                // Unknown kinds, empty lines and references to a page or picture not yet read end
                // here, and share the error below with fields that could not be parsed.
                fields.setstate(std::ios::failbit);
            }
            if (!fields) throw InputError(index, lineNumber, "this is no line of an atlas index");
        }
    }

    static void ReadPicture(std::istream& fields, const AtlasPage& page, PictureData& data) {
        Vec2 at, size;
        fields >> at.x >> at.y >> size.x >> size.y >> data.bounds.min.x >> data.bounds.min.y >>
            data.bounds.max.x >> data.bounds.max.y >> data.slice.left >> data.slice.top >> data.slice.right >>
            data.slice.bottom >> data.opaque;
        // Converts texels to shares of the page: on a page of 1024 by 512, a piece of 128 by 128
        // at (256, 0) gets uv from (0.25, 0) to (0.375, 0.25).
        const Vec2 texel{1.f / float(page.width), 1.f / float(page.height)};
        data.page = &page;
        data.uv = {at * texel, (at + size) * texel};
    }

    const AlphaMap& ReadAlphaMap(std::istream& fields) {
        AlphaMap& map = alphaMaps.emplace_back();
        for (uint64_t& row : map.clear) fields >> std::hex >> row;
        for (uint64_t& row : map.opaque) fields >> std::hex >> row;
        return map;
    }

    std::set<std::filesystem::path> indexes;
    // A deque that grows at its end does not move its elements; a vector would leave the pointers
    // in `PictureData` dangling.
    std::deque<AlphaMap> alphaMaps;
    std::deque<AtlasPage> pages;
    std::map<std::string, PictureData, std::less<>> pictures;
};

Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

}  // namespace

Picture::Picture(std::string_view name) : data(TheCatalogue().Find(name)) {
    if (!data)
        throw InputError(Catalogue::IndexOf(name), "there is no picture \"" + std::string(name) + "\"");
}

bool Picture::Exists(std::string_view name) {
    // This may read an index too, so a malformed one throws even here.
    return TheCatalogue().Find(name) != nullptr;
}

Picture Picture::White() {
    return "font/white";
}

// Replaces whatever follows the '@', or appends a skin where there is none: both "imp/arm" and
// "imp/arm@red" become "imp/arm@blue". The picture must not be empty.
Picture Picture::InSkin(std::string_view skin) const {
    return data->name.substr(0, data->name.find('@')) + '@' + std::string(skin);
}
