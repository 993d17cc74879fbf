// Draws a rig's animations, or a drawing's pictures, to a PNG file.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "draw/Rasteriser.h"
#include "engine/base/InputError.h"
#include "sheet/Sheets.h"

// Reads the command line into one `SheetOptions`, has the chosen sheet drawn, and saves it as PNG.
// A `std::runtime_error` from anywhere in it, a wrong command line included, ends as a message on
// the error stream and the exit status of `InputError`.
int main(int argc, char** argv) try {
    SheetOptions options;
    std::string output;
    CLI::App app("Draws contact sheets of the baked art.");
    app.require_subcommand(1);
    CLI::App* rig = app.add_subcommand("rig", "One row of poses for each animation of a rig");
    CLI::App* art = app.add_subcommand("art", "The pictures of a folder or a file");
    // Both subcommands write to the same variables, which is fine because just one of them is
    // meant to be given.
    for (CLI::App* command : {rig, art}) {
        command
            ->add_option("name", options.name, "Its path under assets/rigs or assets/art, without the ending")
            ->required();
        command->add_option("png", output, "The file to write")->required();
        command->add_option("--skin", options.skin, "In place of the first skin");
        command->add_option("--zoom", options.zoom, "Pixels of the sheet to one of the drawing")
            ->check(CLI::Range(0.05, 8.0));
        command->add_flag_callback(
            "--dark", [&] { options.paper = Color::Hex(0x5a5470); }, "On dark paper");
    }
    // Known to `rig` alone, so `art` refuses them.
    rig->add_option("--animation", options.animation, "Only this one");
    rig->add_option("--frames", options.frames, "Poses in a row")
        ->check(CLI::Range(1, 60))
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }
    // A subcommand tests true when it was the one on the command line.
    SavePng(*rig ? RigSheet(options) : ArtSheet(options), output);
} catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return InputError::kExitStatus;
}
