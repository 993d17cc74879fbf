// The monkey: it follows the hero as far as the ground lets it, and bowls coconuts as it goes.
#pragma once

#include "enemies/land/AttackTimer.h"
#include "enemies/land/throwers/Thrower.h"

class Kong : public Thrower {
public:
    Kong();

private:
    void Revive() override;
    void Fight() override;
    void Recover() override;
    void ActDead() override;
    void Release(Vec2 hand) override;
    void OnBumped(const Collider& other) override;

    void AttackMove();
    void Attack() const;
    void Stand(bool standing);

    AttackTimer timer;
    bool idlecheck = false;  // Standing, because a wall or a ledge keeps it from the hero.
};
