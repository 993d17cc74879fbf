// What levels cost: building one, and ticking and drawing along every route of the campaign.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>
#include <numeric>

#include "core/level/GameController.h"
#include "engine/base/Log.h"
#include "engine/camera/Screen.h"
#include "engine/render/FrameBuilder.h"
#include "playtest/Commands.h"
#include "routes/Route.h"

namespace {

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Runs `measure` on every level that has a route, and reports the figures that it adds.
void OverTheCampaign(benchmark::State& state, const std::string& unit,
                     const std::function<void(const TestLevel&, std::vector<double>&)>& measure) {
    Log::SetSink([](Log::Level, std::string_view) {});
    std::vector<double> figures;
    while (state.KeepRunning()) {
        for (const TestLevel& level : CampaignLevels()) {
            if (exists(RouteFile(level))) measure(level, figures);
        }
    }
    if (figures.empty()) return state.SkipWithError("there are no routes");
    std::ranges::sort(figures);
    state.counters["mean " + unit] = std::reduce(figures.begin(), figures.end()) / double(figures.size());
    state.counters["p99.9 " + unit] = figures[figures.size() * 999 / 1000];
    state.counters["most " + unit] = figures.back();
}

/// Plays the level's route, leaving it to `tick` to run each tick.
void AlongTheRoute(const TestLevel& level, const std::function<void(Driver&)>& tick) {
    Driver driver(OptionsFor(level));
    std::ifstream route(RouteFile(level));
    for (std::string line; std::getline(route, line);) {
        if (int ticks = 0; std::sscanf(line.c_str(), "step %d", &ticks) == 1) {
            while (ticks-- > 0) tick(driver);
        } else {
            RunCommand(driver, line);
        }
    }
}

void LevelBuild(benchmark::State& state) {
    OverTheCampaign(state, "ms", [](const TestLevel& level, std::vector<double>& figures) {
        std::optional<Driver> driver;
        figures.push_back(Milliseconds([&] { driver.emplace(OptionsFor(level)).Step(); }));
    });
}
BENCHMARK(LevelBuild)->Unit(benchmark::kMillisecond);

void LevelTick(benchmark::State& state) {
    OverTheCampaign(state, "ms", [](const TestLevel& level, std::vector<double>& figures) {
        AlongTheRoute(level,
                      [&](Driver& driver) { figures.push_back(Milliseconds([&] { driver.Step(); })); });
    });
}
BENCHMARK(LevelTick)->Unit(benchmark::kMillisecond);

void LevelDrawList(benchmark::State& state) {
    OverTheCampaign(state, "ms", [](const TestLevel& level, std::vector<double>& figures) {
        FrameBuilder frames;
        AlongTheRoute(level, [&](Driver& driver) {
            driver.Step();
            figures.push_back(Milliseconds([&] {
                frames.Capture();
                frames.Build(Screen::Pixels(), 0.5f);
            }));
        });
    });
}
BENCHMARK(LevelDrawList)->Unit(benchmark::kMillisecond);

void LevelFill(benchmark::State& state) {
    OverTheCampaign(state, "screens", [](const TestLevel& level, std::vector<double>& figures) {
        FrameBuilder frames;
        AlongTheRoute(level, [&](Driver& driver) {
            driver.Step();
            if (GameController::Playing()) figures.push_back(frames.Build(Screen::Pixels()).Coverage());
        });
    });
}
BENCHMARK(LevelFill)->Unit(benchmark::kMillisecond);

}  // namespace
