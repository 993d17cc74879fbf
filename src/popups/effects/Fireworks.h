// Sets off fireworks at random places around its object.
#pragma once

#include "engine/scene/Component.h"

class Fireworks : public Component {
public:
    Prefab particle;  ///< One burst.
    Vec2 reach;       ///< How far from the middle a burst may be, on each axis.

    void Burst();
    /// That many bursts with their bangs, in quick succession.
    Routine Salvo(int count);
};
