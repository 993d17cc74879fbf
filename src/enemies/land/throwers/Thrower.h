// A tough walker that throws things while the hero is inside its attack sensor.
#pragma once

#include "enemies/land/throwers/ToughWalker.h"

class Thrower : public ToughWalker {
public:
    float cooldown = 0;  ///< Seconds between throws.
    Ref<Detection> sensor;
    Animation walk = "walk", attack = "attack";
    std::string_view eventAttack = "attack", bonePlace = "hand";

protected:
    /// The moment of the attack animation at which the missile leaves the hand.
    virtual void Release(Vec2 hand) = 0;

    void Place() override;
    void Revive() override;
    Animation Gait() const override { return walk; }
    /// With the hero exactly above, it stays as it is.
    void FaceHero();

    bool playercheck = false;  ///< The hero is inside the sensor.

private:
    void Skill(std::string_view event);
};
