/*
 * Names the test levels, finds their route files, and replays a route to judge whether it counts.
 * `ReplayRoute` reads the file line by line and leaves the ticks to `StepAndWatch`, which fills
 * the trail. Both report a broken rule by throwing `CommandError`, which `ReplayRoute` turns into
 * the replay's `fault` with the file and line in front.
 */
#include "routes/Route.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include "core/Theme.h"
#include "core/level/GameController.h"
#include "engine/base/InputError.h"
#include "player/hero/PlayerPlatformerController.h"
#include "playtest/Commands.h"
#include "routes/LevelView.h"

namespace {

constexpr int kLevelsInTheme = 10;

/// Throws `CommandError` at a death.
void StepAndWatch(Driver& driver, int ticks, Replay& replay) {
    for (int i = 0; i < ticks; ++i) {
        driver.Step();
        const PlayerPlatformerController& hero = Hero();
        const int wave = GameController::instance->wave;
        // Checked before the test for play below, so that a death is reported even if the level
        // has stopped playing by then.
        if (hero.dead) throw CommandError("the hero dies " + LevelView::Describe(wave, hero.Position()));
        if (!GameController::Playing() || hero.win) continue;
        // Compares with the last tick of play, so a loss of two health in one tick is one hit.
        // Healing only raises the mark for the next comparison.
        if (!replay.trail.empty() && hero.Health() < replay.trail.back().health) ++replay.hits;
        replay.trail.push_back({wave, hero.Health(), hero.Position()});
    }
}

}  // namespace

std::vector<TestLevel> CampaignLevels() {
    std::vector<TestLevel> levels{{"tutorial", 1}};
    for (const std::string_view theme : kThemeNames) {
        for (int number = 1; number <= kLevelsInTheme; ++number)
            levels.push_back({std::string(theme), number});
    }
    return levels;
}

TestLevel AsTestLevel(const LevelId& level) {
    return {std::string(level.tutorial ? "tutorial" : NameOf(level.theme)), level.number};
}

std::string NameOf(const TestLevel& level) {
    return level.file.empty() ? fmt::format("{}:{}", level.theme, level.number) : level.file.string();
}

TestLevel ParseLevelOrFile(const std::string& text) {
    if (!text.ends_with(".toml")) return ParseLevel(text);
    const std::filesystem::path file = text;
    if (!is_regular_file(file)) throw InputError(text, "there is no such level file");
    // Made absolute first, because a bare "x.toml" has no parent folder to take the theme from. In
    // a folder that is no theme, the level gets the default theme of `TestLevel`.
    const std::string folder = absolute(file).parent_path().filename();
    const bool themed = folder == "tutorial" || std::ranges::count(kThemeNames, folder) > 0;
    return {themed ? folder : TestLevel().theme, 1, file};
}

std::filesystem::path RouteFile(const TestLevel& level) {
    if (!level.file.empty()) return std::filesystem::path(level.file).replace_extension(".route");
    // Numbers have two digits: level 3 of snow is snow/03.route.
    return std::filesystem::path(ROUTES_DIR) / level.theme / fmt::format("{:02}.route", level.number);
}

Options OptionsFor(const TestLevel& level) {
    return {.launch = {.testLevel = level}};
}

Replay ReplayRoute(const TestLevel& level, const std::filesystem::path& route) {
    std::ifstream in(route);
    if (!in) return {.fault = route.string() + ": there is no such route"};
    Replay replay;
    Driver driver(OptionsFor(level));
    // Starts at the full pause, so that a finger may go down before the first step.
    int lineNumber = 0, sinceChange = kTicksPerMove;
    try {
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            std::istringstream words(line);
            std::string command;
            if (!(words >> command) || command.starts_with('#')) continue;
            if (int ticks = 0; command == "step" && words >> ticks && ticks >= 0) {
                StepAndWatch(driver, ticks, replay);
                sinceChange += ticks;
            } else if (command == "down" || command == "up") {
                // Zero is allowed, so several fingers can change at the same moment. After "step
                // 5" a change is refused, and after "step 6" it passes; two steps of 3 add up to
                // the same.
                if (sinceChange > 0 && sinceChange < kTicksPerMove)
                    throw CommandError("fingers are not that quick");
                RunCommand(driver, line);
                sinceChange = 0;
            } else {
                throw CommandError("a route holds only step, down and up");
            }
        }
        const GameController& controller = *GameController::instance;
        // These checks follow the last line, so their faults carry its number. A boss level is
        // excused from the stars, and the tutorial from being won.
        if (!GameController::boss && controller.Stars() != LevelHud::kStars) {
            throw CommandError(
                fmt::format("it ends with {} of {} stars", controller.Stars(), LevelHud::kStars));
        }
        if (!GameController::tutorial && !controller.Won()) throw CommandError("the level is not won");
    } catch (const CommandError& error) {
        replay.fault = fmt::format("{}:{}: {}", route.string(), lineNumber, error.what());
    }
    return replay;
}
