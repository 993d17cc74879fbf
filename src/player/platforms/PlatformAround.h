// Swings a level deck round its own position, on an arm.
#pragma once

#include "engine/render/Line.h"
#include "player/platforms/Carrier.h"

class PlatformAround : public Carrier {
public:
    float speed = 0;       ///< In tens of degrees a second.
    bool reverse = false;  ///< Clockwise.
    Ref<Line> line;

    // For its clockwork.
    void Step(float dt);
    void Show();

private:
    void Awake() override { arm = part->Position() - Position(); }

    Vec2 arm;  // As it stood at first: turning it a little every tick would gather rounding.
    float angle = 0;
};
