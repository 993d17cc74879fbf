// monkey: plays the game at random and watches for faults. See docs/monkey.md.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/RunProgram.h"
#include "engine/base/Log.h"
#include "monkey/Rampage.h"

namespace {

// Turns the ticks into seconds and whole minutes and the bytes into KiB, rounded down.
void Report(const Findings& findings) {
    fmt::print("{}longest wait: {:.1f} s\nlongest sitting: {} minutes\nlargest heap: {} KiB\n",
               findings.coverage.Report(), float(findings.longestWait) * Time::kStep,
               findings.longestSitting / Time::kTicksPerSecond / 60, findings.largestHeap >> 10);
    // Without an arrival, `size() - 1` below would wrap round to a huge index.
    if (findings.heapOnMap.empty()) return;
    constexpr size_t kParts = 10;
    fmt::print("KiB on the map, from first to last of {} arrivals:", findings.heapOnMap.size());
    // Eleven samples, evenly spread, first and last included: 21 arrivals give numbers 0, 2, 4 up
    // to 20. Fewer than eleven repeat some.
    for (size_t part = 0; part <= kParts; ++part)
        fmt::print(" {}", findings.heapOnMap[(findings.heapOnMap.size() - 1) * part / kParts] >> 10);
    fmt::print("\n");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays the game at random and watches for faults.", "monkey");
    RampagePlan plan;
    app.add_option("--seed", plan.seed, "The same seed gives the same run")->capture_default_str();
    app.add_option("--minutes", plan.minutes, "Of game time")
        ->capture_default_str()
        ->check(CLI::Range(1, 30000));
    app.add_flag("--one-sitting", plan.oneSitting, "One player, and no restart unless the monkey taps Quit");
    app.add_option("--shot", plan.faultShot, "A PNG file for the screen at a fault");
    // Returns from `main` here on a bad argument or a call for help.
    CLI11_PARSE(app, argc, argv);

    return RunProgram(argc, argv, [&](const auto&) {
        // Drops the game's log, which leaves the output to the report.
        Log::SetSink([](Log::Level, std::string_view) {});
        Findings findings;
        // A fault leaves by an exception, so the lines below are reached only by a run without
        // one.
        Rampage(plan, findings);
        fmt::print("no fault in {} minutes\n", plan.minutes);
        Report(findings);
        return EXIT_SUCCESS;
    });
}
