#include "engine/camera/CameraShaker.h"

namespace {

constexpr float kUnitsPerMagnitude = 0.06f;
constexpr float kRadiansPerRoughness = 3 * 2 * kPi;

}  // namespace

void CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut) {
    shakes[next++ % shakes.size()] = {magnitude, roughness, fadeIn, fadeOut, Time::Now()};
}

Vec2 CameraShaker::Offset() const {
    Vec2 offset;
    for (const Shake& shake : shakes) {
        const float age = float(Time::Now() - shake.start);
        if (age >= shake.fadeIn + shake.fadeOut) continue;
        const float strength =
            age < shake.fadeIn ? age / shake.fadeIn : 1 - (age - shake.fadeIn) / shake.fadeOut;
        // The two axes swing at unrelated rates, so the path never closes into a line or a circle.
        const float angle = age * shake.roughness * kRadiansPerRoughness;
        offset += Vec2{std::sin(angle * 0.73f), std::cos(angle)} *
                  (shake.magnitude * kUnitsPerMagnitude * strength);
    }
    return offset;
}
