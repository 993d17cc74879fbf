// How often play asks for memory, along every route of the campaign.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/level/GameController.h"
#include "engine/audio/AudioOutput.h"
#include "engine/outside/Outside.h"
#include "routes/FrameCost.h"

namespace {

// Kept per thread, so it needs no lock and takes in only what the measured thread itself asks for.
thread_local int64_t allocations = 0;

/// Playtest's own output keeps a list of what it hears.
class Silence : public AudioOutput {
    void Play(Group, AudioClip, float, bool) override {}
    void Stop(Group) override {}
    void SetPaused(Group, bool) override {}
    void SetVolume(Group, float) override {}
};

void PlayAllocations(benchmark::State& state) {
    double ticks = 0, allocatingTicks = 0;
    while (state.KeepRunning()) {
        for (const TestLevel& level : CampaignLevels()) {
            AlongTheRoute(level, [&](Driver& driver) {
                // Swapped in before the first step, so that the growth of the driver's own list of
                // sounds is not counted against play.
                if (Time::Tick() == 0) Outside::Provide<AudioOutput>(std::make_unique<Silence>());
                // Read before the step, so a tick counts as play by the state it starts in, and
                // the tick that brings play about is left out.
                const bool playing = GameController::Playing();
                const int64_t before = allocations;
                driver.Step();
                ticks += playing;
                // A tick counts once however often it allocates: a count going from 10 to 15 adds
                // one here, not five.
                allocatingTicks += playing && allocations > before;
            });
        }
    }
    state.counters["ticks of play"] = ticks;
    state.counters["of which allocate"] = allocatingTicks;
}
BENCHMARK(PlayAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// AddressSanitizer brings its own allocator.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, size_t) noexcept {
    std::free(block);
}
#endif
