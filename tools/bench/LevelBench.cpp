// What levels cost: building one, and ticking and drawing along every route of the campaign.

#include <benchmark/benchmark.h>
#include <fmt/ranges.h>

#include <numeric>

#include "engine/base/Log.h"
#include "engine/camera/Screen.h"
#include "engine/render/FrameBuilder.h"
#include "routes/FrameCost.h"

namespace {

// Measures wall time on a clock that is never set back, so a change of the system time cannot give
// a negative figure.
template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Runs `measure` on every level that has a route, and reports the figures that it adds.
void OverTheCampaign(benchmark::State& state, const std::string& unit,
                     const std::function<void(const TestLevel&, std::vector<double>&)>& measure) {
    // Log lines are dropped, so that writing them does not count in the times.
    Log::SetSink([](Log::Level, std::string_view) {});
    std::vector<double> figures;
    while (state.KeepRunning()) {
        for (const TestLevel& level : CampaignLevels()) {
            if (exists(RouteFile(level))) measure(level, figures);
        }
    }
    // Without figures the mean would divide by zero and `back` would have nothing to return, so
    // the benchmark reports an error instead.
    if (figures.empty()) return state.SkipWithError("there are no routes");
    // The two figures after the mean are picked by position and need this order.
    std::ranges::sort(figures);
    state.counters["mean " + unit] = std::reduce(figures.begin(), figures.end()) / double(figures.size());
    // The index stays below the size. Of 2000 figures it picks number 1998 counting from 0, so one
    // is dearer; with 1000 or fewer it is the last, the same as the most.
    state.counters["p99.9 " + unit] = figures[figures.size() * 999 / 1000];
    state.counters["most " + unit] = figures.back();
}

void LevelBuild(benchmark::State& state) {
    OverTheCampaign(state, "ms", [](const TestLevel& level, std::vector<double>& figures) {
        std::optional<Driver> driver;
        // The driver is declared outside the timed work, so taking it down is not measured. The
        // first step is, along with construction.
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
        // One builder serves the whole route, so whatever it keeps from frame to frame is kept
        // here too.
        FrameBuilder frames;
        AlongTheRoute(level, [&](Driver& driver) {
            // The tick runs before the clock starts, so only capturing and building the frame are
            // timed.
            driver.Step();
            figures.push_back(Milliseconds([&] {
                frames.Capture();
                frames.Build(Screen::Pixels(), 0.5f);
            }));
        });
    });
}
BENCHMARK(LevelDrawList)->Unit(benchmark::kMillisecond);

/// The dearest frame of play on that shape of screen, by each measure; the label names their levels.
void LevelFrames(benchmark::State& state) {
    Log::SetSink([](Log::Level, std::string_view) {});
    const Vec2 screen = kScreenShapes[state.range(0)];
    std::map<std::string, std::string> where;
    while (state.KeepRunning()) {
        for (const TestLevel& level : CampaignLevels()) {
            const FrameCost cost = MeasureFrames(level, screen);
            for (const auto& [name, figure] : {std::pair{"calls", float(cost.drawCalls)},
                                               {"screens", cost.screens},
                                               {"texture MiB", cost.textureMiB}}) {
                // A counter starts at 0 when first asked for, so a figure of 0 names no level, and
                // of equal figures the first level keeps its place.
                if (figure <= state.counters[name]) continue;
                state.counters[name] = figure;
                where[name] = NameOf(level);
            }
        }
    }
    // Written once after all levels, since the dearest level of each measure is known only then.
    state.SetLabel(fmt::format("{}x{}: {}", screen.x, screen.y, where));
}
BENCHMARK(LevelFrames)
    ->ArgName("shape")
    ->DenseRange(0, std::size(kScreenShapes) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
