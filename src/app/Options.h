// What the command line of the game or of playtest asks for.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/outside/Device.h"
#include "scenes/GameScenes.h"

struct Options {
    enum class Program { Game, Playtest };

    /// Takes the arguments after the program's name. Empty when help was asked for and has been printed.
    /// Throws `InputError`.
    static std::optional<Options> Parse(Program program, std::vector<std::string> arguments);

    std::filesystem::path dataFolder;  ///< Empty: the program chooses.
    Vec2 screenSize{1280, 720};
    LaunchSettings launch;
    uint64_t seed = 1;
    /// The local clock at playtest's tick 0; fixed, so that two runs agree.
    Device::LocalTime now = std::chrono::local_days(std::chrono::year(2025) / 3 / 3) + std::chrono::hours(12);
};

/// Reads "snow:3". Throws `InputError`.
TestLevel ParseLevel(const std::string& text);
