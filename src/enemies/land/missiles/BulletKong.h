// Spins along level for a fixed distance; the hero can bounce off it. The monkey and the rooster throw these.
#pragma once

#include "enemies/land/missiles/Missile.h"

/// Its object needs a `Body`.
class BulletKong : public Missile {
public:
    float speed = 0;
    bool bossRooster = false;

    /// Call between placing it and switching it on; true sends it right.
    void Get(bool check);

private:
    SoundClip BreakSound() const override;
    void OnStomped() override;
    void OnEnable() override;
    void Update() override;

    float target = 0;  // The x at which it vanishes.
};
