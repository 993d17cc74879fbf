// Bakes one atlas: from drawings that lie under a root folder, or from the game's font.

#include <fmt/format.h>
#include <libxml/parser.h>

#include <fstream>
#include <future>
#include <regex>
#include <span>

#include <algorithm>
#include "Drawing.h"
#include "SvgFile.h"
#include "Typeface.h"
#include "engine/base/InputError.h"

namespace {

using std::filesystem::path;

std::vector<Piece> BakeDrawings(const path& root, std::span<const path> files) {
    xmlInitParser();  // Must precede its use on several threads.
    std::vector<std::future<std::vector<Piece>>> drawings;
    for (const path& file : files) {
        // The name is the path below the root without its extension: art/animals/cat.svg under art
        // becomes animals/cat.
        drawings.push_back(std::async(std::launch::async, BakeDrawing, file,
                                      file.lexically_relative(root).replace_extension().string()));
    }
    std::vector<Piece> pieces;
    // Collected in the order of the files, whichever thread ends first, so the order of the pieces
    // does not hang on timing. get() also passes on what a drawing threw, so that main can report
    // it.
    for (auto& drawing : drawings) std::ranges::move(drawing.get(), std::back_inserter(pieces));
    return pieces;
}

/// Tells the build, in a rule of make, which other drawings the atlas borrows from.
void WriteDependencies(const path& index, std::span<const path> files) {
    const auto escaped = [](const path& file) {
        // An unescaped space would split one name into two in make.
        return std::regex_replace(file.string(), std::regex(" "), "\\ ");
    };
    std::ofstream rule(path(index).replace_extension("d"));
    rule << escaped(index) << ':';
    for (const path& file : files) {
        // Opened anew, because BakeDrawing gives back pieces only, and the lenders are known to
        // the SvgFile.
        const SvgFile svg(file);
        rule << ' ' << escaped(file);
        for (const path& lender : svg.Lenders()) rule << ' ' << escaped(lender);
    }
    rule << '\n';
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<path> arguments(argv + 1, argv + argc);
    if (arguments.size() < 3 || (arguments[0] != "drawings" && arguments[0] != "font")) {
        throw InputError("usage", "bake_art drawings INDEX ROOT SVG... | bake_art font INDEX TTF");
    }
    const path index = absolute(arguments[1]);
    create_directories(index.parent_path());
    // The metrics are written next to the index, under its name, while the font is baked and so
    // before the atlas.
    WriteAtlas(arguments[0] == "font" ? BakeTypeface(arguments[2], path(index).replace_extension("metrics"))
                                      : BakeDrawings(arguments[2], std::span(arguments).subspan(3)),
               index);
    // Comes last, so a drawing with a fault leaves no new rule.
    if (arguments[0] == "drawings") WriteDependencies(index, std::span(arguments).subspan(3));
} catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return InputError::kExitStatus;
}
