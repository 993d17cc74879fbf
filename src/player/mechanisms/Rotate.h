// Keeps its object turning.
#pragma once

#include "engine/scene/Component.h"

class Rotate : public Component {
public:
    float speed = 5;
    float rotateDirection = 0;  ///< Degrees a second, counter-clockwise, for each unit of `speed`.

    // For its clockwork.
    void Step(float dt) { angle = std::fmod(angle + rotateDirection * speed * dt, 360.f); }
    void Show() { Object().SetLocalRotation(angle); }

private:
    float angle = 0;
};
