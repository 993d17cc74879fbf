// Turns the time that passes into whole ticks, and says how far the next one has come.
#pragma once

#include <algorithm>
#include <chrono>

#include "engine/base/Time.h"

class TickClock {
public:
    using Seconds = std::chrono::duration<double>;

    /// After a longer stall the game slows down; it does not race on unseen.
    static constexpr int kMostTicksAtOnce = 8;

    /// How many ticks are due now that `elapsed` has passed.
    int Advance(Seconds elapsed) {
        owed += std::min(elapsed.count() * Time::kTicksPerSecond, double(kMostTicksAtOnce));
        const int due = int(owed);
        owed -= due;
        return due;
    }
    /// From 0 to 1: where between the last two ticks a frame should be drawn.
    float Blend() const { return float(owed); }

private:
    double owed = 0;
};
