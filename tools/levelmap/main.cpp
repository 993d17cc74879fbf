// levelmap: draws a whole level, and the way that its route takes, to one picture. See docs/routes.md.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/RunProgram.h"
#include "engine/base/Log.h"
#include "levelmap/LevelMap.h"

int main(int argc, char** argv) {
    CLI::App app("Draws a whole level to one picture.", "levelmap");
    std::string name, picture;
    bool bare = false;
    float zoom = 24;
    app.add_option("level", name, "THEME:N or a level file")->required();
    app.add_option("picture", picture, "The PNG file to write")->required();
    app.add_flag("--bare", bare, "Leaves the route out");
    app.add_option("--zoom", zoom, "Pixels to the cell")->capture_default_str()->check(CLI::Range(8, 100));
    CLI11_PARSE(app, argc, argv);

    return RunProgram(argc, argv, [&](const auto&) {
        Log::SetSink([](Log::Level, std::string_view) {});
        const TestLevel level = ParseLevelOrFile(name);
        // A search that gave up is newer than any route.
        const auto stuck = RouteFile(level).replace_extension(".stuck");
        const Replay replay = bare ? Replay() : ReplayRoute(level, exists(stuck) ? stuck : RouteFile(level));
        if (!replay.fault.empty()) fmt::print("{}\n", replay.fault);
        DrawLevelMap(level, replay, zoom, picture);
        return EXIT_SUCCESS;
    });
}
