// Turns its object steadily while it is shown, also in a paused level.
#pragma once

#include "engine/scene/Component.h"

class Turntable : public Component {
public:
    float degreesPerSecond = -20;

private:
    void Update() override;
};
