// Bakes one atlas: from drawings that lie under a root folder, or from the game's font.

#include <fmt/format.h>
#include <libxml/parser.h>

#include <future>
#include <span>

#include "Drawing.h"
#include "Typeface.h"
#include "engine/base/InputError.h"

namespace {

using std::filesystem::path;

std::vector<Piece> BakeDrawings(const path& root, std::span<const path> files) {
    xmlInitParser();  // Must precede its use on several threads.
    std::vector<std::future<std::vector<Piece>>> drawings;
    for (const path& file : files) {
        drawings.push_back(std::async(std::launch::async, BakeDrawing, file,
                                      file.lexically_relative(root).replace_extension().string()));
    }
    std::vector<Piece> pieces;
    for (auto& drawing : drawings) std::ranges::move(drawing.get(), std::back_inserter(pieces));
    return pieces;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<path> arguments(argv + 1, argv + argc);
    if (arguments.size() < 3 || (arguments[0] != "drawings" && arguments[0] != "font")) {
        throw InputError("usage", "bake_art drawings INDEX ROOT SVG... | bake_art font INDEX TTF");
    }
    const path index = absolute(arguments[1]);
    create_directories(index.parent_path());
    WriteAtlas(arguments[0] == "font" ? BakeTypeface(arguments[2], path(index).replace_extension("metrics"))
                                      : BakeDrawings(arguments[2], std::span(arguments).subspan(3)),
               index);
} catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return InputError::kExitStatus;
}
