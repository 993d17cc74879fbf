// Seeded random numbers, the same on every machine.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    /// The stream that decides play.
    static Random& Play();
    /// The stream for particles and other decoration, so that new art never changes play.
    static Random& Decor();

    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    float Range(float min, float max);
    /// True `percent` times in a hundred.
    bool Chance(int percent) { return Range(0, 100) < percent; }
    Vec2 InsideUnitCircle();

private:
    uint64_t Next();

    uint64_t state;
};
