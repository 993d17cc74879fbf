// windowbench: the game in its window, as bramblehop runs it, played by a `Tourist`. See scripts/measure.sh.

#include "app/Game.h"
#include "app/RunProgram.h"
#include "platform/DesktopDevice.h"
#include "platform/TemporaryFolder.h"
#include "platform/sdl/Loop.h"
#include "windowbench/Tourist.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv, [](std::vector<std::string> arguments) {
        auto options = Options::Parse(Options::Program::Game, std::move(arguments));
        if (!options) return 0;
        // Declared before the game and so destroyed after it, the folder outlives everything that
        // keeps data there.
        const TemporaryFolder data;
        options->dataFolder = data.Path();

        auto mixer = std::make_unique<Mixer>();
        // Taken before the move, which empties the pointer but leaves the mixer where it is, so
        // RunLoop can still use it.
        Mixer& sound = *mixer;
        Game game(*options, {std::make_unique<DesktopDevice>(), std::move(mixer), /*lockstep=*/false});
        auto& tourist = game.engine.scenes.Root().AddChild("Tourist").Add<Tourist>();
        // The routine runs from the splash through home, map and levels, so its owner has to
        // outlast each change of scene.
        tourist.Object().KeepAcrossScenes();
        const auto& level = options->launch.testLevel;
        tourist.StartRoutine(level ? tourist.VisitLevel(*level) : tourist.VisitEverything());
        Window window("windowbench", options->screenSize);
        RunLoop(game.engine, window, sound);
        return 0;
    });
}
