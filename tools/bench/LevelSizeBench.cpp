// What a level's size costs: a tick should pay only for what is near the hero.

#include <benchmark/benchmark.h>

#include <fstream>

#include "core/level/GameController.h"
#include "platform/TemporaryFolder.h"
#include "playtest/Driver.h"

namespace {

constexpr std::string_view kStart = R"('''
........................
........................
........................
..S.....................
########################
########################
########################
''')";

/// The hero runs along its floor, under the enemies.
constexpr std::string_view kStretch = R"('''
....m...o.o.o....m......
..#####.......######.o.o
........................
..o.o.o.....o.o.o.......
########################
########################
########################
''')";

/// A level of that many stretches, in a folder of its own.
struct LongLevel {
    explicit LongLevel(int64_t stretches) {
        options.launch.testLevel = {.file = folder.Path() / "long.toml"};
        std::ofstream file(options.launch.testLevel->file);
        file << "[[wave]]\nlegend.m.kind = 'MushroomCap'\ngrid = [" << kStart;
        for (int64_t i = 0; i < stretches; ++i) file << ", " << kStretch;
        file << "]\n";
    }

    TemporaryFolder folder;
    Options options;
};

/// Runs the same twenty seconds, whatever lies beyond them.
void TickByLevelSize(benchmark::State& state) {
    constexpr int kTicks = 20 * Time::kTicksPerSecond;
    const LongLevel level(state.range(0));
    while (state.KeepRunningBatch(kTicks)) {
        state.PauseTiming();
        std::optional<Driver> driver(level.options);
        while (!GameController::Playing()) driver->Step();
        driver->Hold(Key::Right, true);
        state.ResumeTiming();
        driver->Step(kTicks);
        state.PauseTiming();
        driver.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(TickByLevelSize)
    ->ArgName("stretches")
    ->Arg(10)
    ->Arg(100)
    ->Iterations(24000)
    ->Unit(benchmark::kMicrosecond);

void BuildByLevelSize(benchmark::State& state) {
    const LongLevel level(state.range(0));
    while (state.KeepRunning()) Driver(level.options).Step();
}
BENCHMARK(BuildByLevelSize)->ArgName("stretches")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
