// Shakes the picture. Only drawing is offset, so play and the interface are unaffected.
#pragma once

#include <array>
#include "engine/scene/Component.h"

/// Sits on the camera's object.
class CameraShaker : public Component {
public:
    /// A magnitude of 1 is about 0.06 units and a roughness of 1 about three swings a second. Shakes add up.
    void ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut);
    Vec2 Offset() const;

private:
    struct Shake {
        float magnitude = 0, roughness = 0, fadeIn = 0, fadeOut = 0;
        double start = 0;
    };

    std::array<Shake, 4> shakes;  // The oldest gives way.
    size_t next = 0;
};
