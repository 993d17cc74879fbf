// Counts out the pauses between an enemy's attacks.
#pragma once

#include "engine/base/Time.h"

class AttackTimer {
public:
    /// Call on every tick in which the enemy wants to attack; true once every `cooldown`. The first call
    /// only starts the count.
    bool Due(float cooldown) {
        if (attacked && (timer -= Time::Delta()) > 0) return false;
        const bool due = attacked;
        Arm(cooldown);
        return due;
    }
    void Arm(float cooldown) {
        attacked = true;
        timer = cooldown;
    }
    void Disarm() { attacked = false; }

private:
    bool attacked = false;
    float timer = 0;
};
