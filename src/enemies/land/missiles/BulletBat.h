// The bat's burr, which falls straight down at an even speed.
#pragma once

#include "enemies/land/missiles/Missile.h"
#include "engine/physics/Layers.h"

class BulletBat : public Missile {
public:
    float speed = 0;
    LayerMask mask;

private:
    SoundClip BreakSound() const override;
    void OnEnable() override;
    void Update() override;

    float originY = 0;  // Where it lands, and vanishes without a sound.
};
