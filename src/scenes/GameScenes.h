// The game's scenes, and the call that starts the first of them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// A level that is run on its own, without saved progress.
struct TestLevel {
    std::string theme = "forest";  ///< "tutorial" or one of `kThemeNames`.
    int number = 1;
    std::filesystem::path file;  ///< Empty: the campaign's level of that theme and number.
};

struct LaunchSettings {
    std::optional<TestLevel> testLevel;
    std::string timeUrl, remoteConfigUrl;
};

/// Registers the scenes with the running engine and asks for the first one, which the next tick builds.
void StartGame(const LaunchSettings& settings);
