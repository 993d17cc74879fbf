// A walking bomb. It is harmless to touch, but any contact lights its fuse, and the hero's makes it give
// chase.
#pragma once

#include "enemies/land/walkers/Walker.h"

class Blowit : public Walker {
public:
    float speedLive = 0;  ///< Walking, and chasing on a platform.
    float speedDead = 0;  ///< Chasing on the ground.
    Animation prepare = "prepare", prepareMove = "prepareMove", fire = "fire";
    std::string_view eventAttack = "attack";
    LayerMask player;        ///< What the blast looks for.
    Ref<GameObject> danger;  ///< Shown while the fuse burns.

    Blowit() { kills = {Species::KillBoom}; }

private:
    void Place() override;
    void Revive() override;
    void ActDead() override;
    void OnTouched() override { StartRoutine(Burn(true)); }
    void OnShot() override { StartRoutine(Burn(false)); }
    void OnStomped() override { StartRoutine(Burn(false)); }

    Routine Burn(bool chase);
    void MoveDead();
    void Skill(std::string_view event);

    bool playercheck = false;  // Chasing.
};
