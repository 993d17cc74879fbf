// playtest: the game without a window, driven by commands on standard input.

#include <iostream>

#include "app/RunProgram.h"
#include "platform/StopSignal.h"
#include "platform/TemporaryFolder.h"
#include "playtest/Commands.h"

// Hands one `Driver` the commands from standard input, with standard output for the answers. When
// `Options::Parse` yields nothing, it returns 0 without starting a game.
int main(int argc, char** argv) {
    return RunProgram(argc, argv, [](std::vector<std::string> arguments) {
        auto options = Options::Parse(Options::Program::Playtest, std::move(arguments));
        if (!options) return 0;
        StopSignal::Catch();
        // Declared before the driver, so that the folder outlives the game that stores in it.
        std::optional<TemporaryFolder> temporary;
        if (options->dataFolder.empty()) options->dataFolder = temporary.emplace().Path();
        Driver driver(*options);
        RunCommands(driver, std::cin, std::cout);
        return 0;
    });
}
