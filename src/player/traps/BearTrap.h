// Snaps shut on the hero, also on one whom it cannot hurt, and opens again after a while.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/rig/Rig.h"
#include "player/traps/TrapBase.h"

class BearTrap : public TrapBase {
public:
    float cooldown = 0;
    Ref<Rig> sklanm;
    Animation active = "active", back = "back";
    Ref<Collider> col;
    LayerMask mask;

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    Routine Active();
};
