// Turns the mix down while it would clip, as it does when a few loud effects fall together.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

class Limiter {
public:
    static constexpr float kCeiling = 0.97f;

    /// Takes left and right samples in turn. What stays under the ceiling passes unchanged.
    void Apply(std::span<float> stereo) {
        for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
            const float peak = std::max({std::abs(stereo[i]), std::abs(stereo[i + 1]), kCeiling});
            gain = std::min(gain + kRecoveryPerFrame, kCeiling / peak);
            stereo[i] *= gain;
            stereo[i + 1] *= gain;
        }
    }

private:
    /// From half volume in a quarter of a second: too slowly to bend the waves of a low note.
    static constexpr float kRecoveryPerFrame = 4.5e-5f;

    float gain = 1;
};
