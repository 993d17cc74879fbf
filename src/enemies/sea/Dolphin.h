// Swims to and fro; while the hero is near it keeps facing him, and spits again and again.
#pragma once

#include "enemies/sea/SeaShooter.h"

class Dolphin : public SeaShooter {
public:
    float speed = 0;
    float cooldown = 0;  ///< Seconds from one shot to the next.
    Ref<GameObject> targetTransform;
    Ref<Detection> sensor;
    Animation swim = "swim";

    Dolphin() : SeaShooter(&ObjectPoolerManager::bulletDolphinPooler) {}

private:
    static constexpr float kTurnTime = 0.5f;

    void Place() override;
    void Revive() override;
    void Act() override;
    void ActDead() override;
    Animation Gait() const override { return swim; }

    /// False, without moving, at the end that it faces.
    bool SwimOn();
    void Flip();
    void CheckAttack();
    bool HeroBehind() const { return (AimPoint().x - pos.x) * Heading() < 0; }

    bool defaultFace = false;
    float xLeft = 0, xRight = 0;
    bool playerCheck = false;  // The hero is inside the sensor.
    bool flip = false;         // A turn is under way.
    bool attackCheck = false;  // An attack's cycle is running.
    float timeFlip = kTurnTime, timer = 0;
};
