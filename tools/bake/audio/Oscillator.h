// The raw waves that a layer starts from.
#pragma once

#include <random>

#include "Recipe.h"

/// Evenly spread from -1 to 1, and the same with every standard library.
inline double Uniform(std::mt19937& random) {
    return 2.0 * random() / std::mt19937::max() - 1;
}

class Oscillator {
public:
    Oscillator(Wave wave, std::mt19937& random) : wave(wave), random(random) {}

    /// The next sample. `progress` runs from 0 to 1 over the stroke; struck things grow duller along it.
    double Step(double hertz, double progress);

private:
    Wave wave;
    std::mt19937& random;
    double cycles = 0;
    double spark = 0;
};
