// Stops to throw at the ground under the hero, then walks on its own way for a while.
#pragma once

#include "enemies/land/throwers/Thrower.h"

class Pig : public Thrower {
public:
    int sort = 0;  ///< Which icon its missiles show.

    Pig();

private:
    enum class Throwing { Ready, UnderWay, CoolingDown };

    void Revive() override;
    void Fight() override;
    void Recover() override;
    void Release(Vec2 hand) override;
    void OnBumped(const Collider& other) override;

    void Attack2();

    Throwing attacked = Throwing::Ready;
    float timer = 0;
    Vec2 playerPos;  // The aim, taken as the throw begins.
};
