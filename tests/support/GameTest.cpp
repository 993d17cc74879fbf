/*
 * Drives a whole game for the tests through a playtest driver: launching, restarting, editing its
 * save file, running commands and tapping buttons. Launch keeps the parsed options so that Restart
 * can repeat them. Waiting is done by ticking the game through StepUntil, so its limits count
 * ticks and not real time.
 */
#include "support/GameTest.h"

#include <sstream>

#include "engine/base/ClassName.h"
#include "engine/store/SaveFile.h"
#include "playtest/Commands.h"
#include "support/Files.h"

void GameTest::Launch(std::vector<std::string> arguments) {
    launched = Options::Parse(Options::Program::Playtest, std::move(arguments)).value();
    // A folder named in the arguments wins over the fixture's own.
    if (launched.dataFolder.empty()) launched.dataFolder = DataFolder();
    driver.emplace(launched);
}

void GameTest::LaunchLevel(std::string_view toml, std::vector<std::string> arguments) {
    const auto file = levels.Path() / "level.toml";
    WriteFile(file, toml);
    arguments.insert(arguments.end(), {"--level-file", file});
    Launch(std::move(arguments));
}

void GameTest::Restart() {
    // Carries the game's clock over, read while the old game still exists; otherwise a restart
    // would go back to the time of the launch.
    if (driver) launched.now = Device::Current().Now();
    driver.emplace(launched);
}

void GameTest::Preset(const std::string& key, Store::Value value) {
    // The game has to end first, as it could otherwise write its own values over this one. Values
    // under other keys are kept.
    Quit();
    SaveFile file(DataFolder());
    SaveFile::Values values = file.Read();
    values[key] = std::move(value);
    file.Write(values);
}

void GameTest::Wipe() {
    Quit();
    remove_all(DataFolder());
    create_directory(DataFolder());
}

std::string GameTest::Do(std::string_view commands) {
    std::string script(commands), last;
    // Semicolons separate commands, so "a;b" runs two. The last answer that is not empty is
    // returned.
    std::ranges::replace(script, ';', '\n');
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (std::string answer = RunCommand(*driver, line); !answer.empty()) last = std::move(answer);
    }
    return last;
}

// The condition is checked before each tick and once after the last: a limit of 3 allows three
// ticks and four checks.
bool GameTest::StepUntil(const std::function<bool()>& condition, int limit) {
    for (int ticks = 0; !condition(); ++ticks) {
        if (ticks == limit) return false;
        Step();
    }
    return true;
}

void GameTest::Tap(std::string_view name, int index) {
    // A button on a panel that is still sliding in would be gone from under the finger by the release.
    std::optional<Vec2> before;
    // True once the button has moved less than 4 pixels since the previous check. The first check
    // has nothing to compare with, so at least one tick passes.
    const auto atRest = [&] {
        std::optional<Vec2> now;
        int count = 0;
        for (const auto& button : driver->Buttons()) {
            // Counts only buttons of this name, from 0, so index 1 means the second of them.
            if (button.name == name && count++ == index) now = button.pixel;
        }
        constexpr float kCreep = 4;
        // Remembers an absence too, so a button that vanishes must be seen twice again.
        const std::optional<Vec2> last = std::exchange(before, now);
        return now && last && Distance(*now, *last) < kCreep;
    };
    if (!StepUntil(atRest)) {
        throw CommandError(
            fmt::format("{} did not come within reach; there are: {}", name, fmt::join(Buttons(), ", ")));
    }
    driver->Tap(name, index);
}

void GameTest::AwaitScene(std::string_view name) {
    if (!StepUntil([&] { return Scene() == name; }, 30 * kSecond)) {
        throw CommandError(fmt::format("{} did not come; this is {}", name, Scene()));
    }
}

std::vector<std::string> GameTest::Buttons() const {
    std::vector<std::string> names;
    for (const auto& button : driver->Buttons()) names.push_back(button.name);
    return names;
}

bool GameTest::CanTap(std::string_view name) const {
    return std::ranges::count(Buttons(), name) > 0;
}

void GameTest::FailToFind(const std::type_info& type, size_t index) {
    throw CommandError(fmt::format("there is no {} number {}", ClassName(type), index));
}
