/*
 * Makes one sample per call: it adds hertz / kSampleRate to a running count of cycles and reads
 * the chosen wave at that point. As the count carries over, a gliding pitch bends without a jump.
 * Noise and crackle draw from a generator the caller owns, so each call also moves on what its
 * other users will get.
 */
#include "Oscillator.h"

#include <cmath>
#include <numbers>
#include <span>

#include "Sound.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// One way in which a struck thing rings.
struct Mode {
    double ratio, gain, damping;
};
constexpr Mode kBell[] = {{1, 1, 0}, {2, 0.4, 3}, {3.01, 0.2, 6}, {4.2, 0.15, 14}};
constexpr Mode kGlass[] = {{1, 1, 0}, {1.58, 0.5, 2}, {2.32, 0.5, 4}, {3.87, 0.3, 7}};
constexpr Mode kMetal[] = {{1, 1, 1},      {1.47, 0.8, 0}, {2.09, 0.8, 2}, {2.56, 0.6, 2},
                           {3.39, 0.5, 4}, {4.71, 0.4, 6}, {6.23, 0.3, 9}};
constexpr Mode kWood[] = {{1, 1, 1}, {2.57, 0.6, 8}, {4.64, 0.35, 16}};

double Ring(std::span<const Mode> modes, double cycles, double step, double progress) {
    double sum = 0;
    for (const Mode& mode : modes) {
        // Modes must stand in order of rising ratio, since the first to come near half the sample
        // rate ends the sum. A bell at 6000 Hz has a step of 0.136: ratio 3.01 gives 0.41 and
        // sounds, 4.2 gives 0.57 and does not.
        if (step * mode.ratio > 0.45) break;
        sum += mode.gain * std::exp(-mode.damping * progress) * std::sin(kTurn * cycles * mode.ratio);
    }
    return sum;
}

/// With its edge rounded over two samples: a sharp one would fold back as tones that do not belong.
double Saw(double cycles, double step) {
    const double phase = cycles - std::floor(cycles);
    double value = 2 * phase - 1;
    if (phase < step) value += std::pow(1 - phase / step, 2);
    if (phase > 1 - step) value -= std::pow(1 - (1 - phase) / step, 2);
    return value;
}

}  // namespace

double Oscillator::Step(double hertz, double progress) {
    constexpr double kSparkDecay = 0.985;
    const double step = hertz / kSampleRate;
    const bool first = cycles == 0;
    cycles += step;
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * cycles);
        case Wave::Triangle: return std::asin(std::sin(kTurn * cycles)) * 4 / kTurn;
        case Wave::Square: return Saw(cycles, step) - Saw(cycles + 0.5, step);
        case Wave::Saw: return Saw(cycles, step);
        case Wave::Noise: return Uniform(random);
        case Wave::Crackle:
            // The first sample always lights a spark. Later ones do so with a chance of `step`,
            // which makes about `hertz` sparks a second, each between 0.3 and 1 strong.
            if (first || std::abs(Uniform(random)) < step) spark = 0.65 + 0.35 * Uniform(random);
            spark *= kSparkDecay;
            return spark * Uniform(random);
        case Wave::Bell: return Ring(kBell, cycles, step, progress);
        case Wave::Glass: return Ring(kGlass, cycles, step, progress);
        case Wave::Metal: return Ring(kMetal, cycles, step, progress);
        case Wave::Wood: return Ring(kWood, cycles, step, progress);
    }
    return 0;
}
