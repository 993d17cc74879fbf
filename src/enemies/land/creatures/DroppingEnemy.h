// An enemy that may be off the ground when it is stomped: it drops first, and is squashed where it lands.
#pragma once

#include "enemies/Enemy.h"

class DroppingEnemy : public Enemy {
public:
    float speedDead = 10;  ///< Of the drop.

protected:
    void Revive() override;
    void ActDead() override;
    void OnStomped() override;

private:
    enum class Drop { None, OntoGround, IntoNothing };

    Routine AnimDeadJump();

    Drop statusDead = Drop::None;
    float targetDead = 0;  // The height at which the drop ends.
};
