// Bramblehop in a window.

#include <random>

#include "app/Game.h"
#include "app/RunProgram.h"
#include "platform/DesktopDevice.h"
#include "platform/StopSignal.h"
#include "platform/sdl/Loop.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv, [](std::vector<std::string> arguments) {
        auto options = Options::Parse(Options::Program::Game, std::move(arguments));
        if (!options) return 0;
        StopSignal::Catch();
        if (options->dataFolder.empty()) options->dataFolder = DesktopDevice::DataFolder();
        options->seed = std::random_device()();

        auto mixer = std::make_unique<Mixer>();
        Mixer& sound = *mixer;
        // The game comes first, so that a bad level or asset is all that is reported, and no window flashes
        // up.
        Game game(*options, {std::make_unique<DesktopDevice>(), std::move(mixer), /*lockstep=*/false});
        Window window("Bramblehop", options->screenSize);
        RunLoop(game.engine, window, sound);
        return 0;
    });
}
