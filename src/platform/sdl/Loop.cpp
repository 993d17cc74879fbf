/*
 * Runs the game in a window. Each pass takes the events, runs the ticks that are due, shows a
 * frame and sleeps until the next one. Going to the background stops the ticks and holds the
 * sound, but the loop goes on at a lower rate.
 */
#include "platform/sdl/Loop.h"

#include <thread>

#include "engine/render/FrameBuilder.h"
#include "platform/StopSignal.h"
#include "platform/TickClock.h"
#include "platform/sdl/Events.h"

namespace {

using Timer = std::chrono::steady_clock;

constexpr int kBackgroundFrameRate = 10;
/// Pacing by the clock runs this much ahead of the display, so that where there is vsync, vsync decides.
constexpr double kVsyncHeadroom = 1.05;

// On a 60 Hz display a target of 30 gives 30, while a target of 0 or 60 gives 63.
double FrameRateCap(const Engine& engine, const Window& window, bool inBackground) {
    if (inBackground) return kBackgroundFrameRate;
    const int display = window.RefreshRate(), target = engine.targetFrameRate;
    return target > 0 && target < display ? target : display * kVsyncHeadroom;
}

}  // namespace

void RunLoop(Engine& engine, Window& window, Mixer& mixer) {
    Events events(window);
    FrameBuilder frames;
    TickClock clock;
    window.Show(frames.Build(window.FrameSize()), engine.scenes.LoadCount());
    mixer.Open();
    auto lastFrame = Timer::now(), nextFrame = lastFrame;
    while (!engine.Quitting() && !StopSignal::Raised()) {
        events.Poll();
        const bool inBackground = events.InBackground();
        mixer.SetSuspended(inBackground);

        // In the background the game stands still, as it does on a phone.
        const auto now = Timer::now();
        // Measured in the background too, where it goes unused, so that coming back does not bring
        // a burst of ticks.
        const auto elapsed = now - std::exchange(lastFrame, now);
        for (int due = inBackground ? 0 : clock.Advance(elapsed); due > 0 && !engine.Quitting(); --due) {
            engine.Tick();
            frames.Capture();
        }
        if (!window.Minimised())
            window.Show(frames.Build(window.FrameSize(), clock.Blend()), engine.scenes.LoadCount());

        const TickClock::Seconds period(1 / FrameRateCap(engine, window, inBackground));
        // After a late frame the schedule starts again from now, rather than rushing frames out to
        // catch up.
        nextFrame = std::max(nextFrame + duration_cast<Timer::duration>(period), Timer::now());
        std::this_thread::sleep_until(nextFrame);
    }
}
