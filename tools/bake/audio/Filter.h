// A state-variable filter, which stays stable while its frequency is swept.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Sound.h"

class Filter {
public:
    static constexpr double kFlat = 0.707;  ///< The resonance that gives no peak.

    struct Bands {
        double low, band, high;
    };

    Filter() = default;
    explicit Filter(double hertz) { Tune(hertz, kFlat); }

    void Tune(double hertz, double resonance) {
        // The cap keeps the tangent finite: it grows without bound towards half the sample rate,
        // and at 0.45 it is about 6.3.
        gain = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45));
        damping = 1 / resonance;
    }

    Bands Step(double in) {
        const double high = (in - (damping + gain) * first - second) / (1 + gain * (damping + gain));
        const double band = gain * high + first;
        const double low = gain * band + second;
        // The state moves on only after the three bands are worked out from the old one. They add
        // up to the input: low + band * damping + high.
        first = gain * high + band;
        second = gain * band + low;
        return {low, band * damping, high};
    }

private:
    double gain = 0, damping = 0;
    double first = 0, second = 0;
};
