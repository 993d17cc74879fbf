// Game time and real time, both counted in ticks.
#pragma once

#include <cstdint>

enum class Clock {
    Game,  ///< Follows the time scale: it stands still in a pause.
    Real,
};

class Time {
public:
    static constexpr int kTicksPerSecond = 60;
    /// The length of a tick, and of its one physics step.
    static constexpr float kStep = 1.f / kTicksPerSecond;

    static float Delta(Clock clock = Clock::Game) { return clock == Clock::Game ? state.delta : kStep; }
    /// Seconds since the engine started.
    static double Now(Clock clock = Clock::Game) {
        return (clock == Clock::Game ? state.gameTicks : double(state.tick)) / kTicksPerSecond;
    }
    /// Forgives rounding, so that half a second is exactly thirty ticks.
    static bool Reached(double moment, Clock clock = Clock::Game) { return Now(clock) >= moment - 1e-4; }
    static int64_t Tick() { return state.tick; }

    static float Scale() { return state.scale; }
    /// Counts from the next tick. At 0 there is no physics step.
    static void SetScale(float scale) { state.scale = scale; }

private:
    friend class Engine;
    struct State {
        int64_t tick;
        double gameTicks;
        float delta, scale;
    };

    static void Reset() { state = {0, 0, kStep, 1}; }
    static void Advance() {
        ++state.tick;
        state.gameTicks += state.scale;
        state.delta = kStep * state.scale;
    }

    static inline State state{0, 0, kStep, 1};
};
