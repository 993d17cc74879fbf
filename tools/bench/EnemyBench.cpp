// What sleeping enemies add to a tick, which should be next to nothing.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <fstream>

#include "core/level/GameController.h"
#include "platform/TemporaryFolder.h"
#include "playtest/Driver.h"

namespace {

constexpr std::array<std::string_view, 11> kSleepers{"MushroomCap", "InsectBorrowed", "Blowit", "Kong",
                                                     "Pig",         "Beetle",         "Bat",    "BroomStick",
                                                     "Gerogero",    "Snail",          "Spider"};
constexpr size_t kRunway = 200, kMostEnemies = 1000;

/// The same corridor whatever the count, with the enemies beyond the end of the hero's run.
std::string Corridor(size_t enemies) {
    std::string row = "..S" + std::string(kRunway + 2 * kMostEnemies, '.');
    for (size_t i = 0; i < enemies; ++i) row[kRunway + 2 * i] = char('a' + i % kSleepers.size());
    const std::string solid(row.size(), '#'), empty(row.size(), '.');
    std::string text =
        fmt::format("[[wave]]\ngrid = ['''\n{0}\n{1}\n{1}\n{2}\n{0}\n''']\n", solid, empty, row);
    for (size_t i = 0; i < kSleepers.size(); ++i)
        text += fmt::format("legend.{}.kind = '{}'\n", char('a' + i), kSleepers[i]);
    return text;
}

/// Runs the same twenty seconds, whatever lies beyond them.
void DormantEnemies(benchmark::State& state) {
    const TemporaryFolder folder;
    Options options;
    options.launch.testLevel = {.file = folder.Path() / "corridor.toml"};
    std::ofstream(options.launch.testLevel->file) << Corridor(size_t(state.range(0)));
    constexpr int kTicks = 20 * Time::kTicksPerSecond;
    while (state.KeepRunningBatch(kTicks)) {
        state.PauseTiming();
        std::optional<Driver> driver(options);
        while (!GameController::Playing()) driver->Step();
        driver->Hold(Key::Right, true);
        state.ResumeTiming();
        driver->Step(kTicks);
        state.PauseTiming();
        driver.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(DormantEnemies)
    ->ArgName("enemies")
    ->Arg(0)
    ->Arg(kMostEnemies)
    ->Iterations(24000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
