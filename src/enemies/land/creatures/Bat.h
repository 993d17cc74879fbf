// Flies to and fro, and drops burrs while the hero is below.
#pragma once

#include "enemies/land/AttackTimer.h"
#include "enemies/land/creatures/Patroller.h"

class Bat : public Patroller {
public:
    float cooldown = 0;        ///< Seconds between burrs.
    Ref<GameObject> obj;       ///< The art, which alone is mirrored.
    Ref<Detection> collision;  ///< The attack zone.

    Bat() { kills = {Species::KillBat}; }

private:
    void Place() override;
    void Act() override;
    void OnBumped(const Collider& other) override { TurnIfAhead(other); }
    void Face(bool right) override;
    void ExitCollision();
    void Attack() const;

    bool playercheck = false;  // The hero is in the attack zone.
    AttackTimer timer;
};
