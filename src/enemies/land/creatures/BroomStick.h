// Waits unseen until the hero comes near, then flies past him in a straight line, once.
#pragma once

#include "enemies/Enemy.h"

class BroomStick : public Enemy {
public:
    float speed = 0;
    Ref<Collider> col;       ///< The shape of its zone, which is off from the take-off on.
    Ref<GameObject> effect;  ///< The trail.

private:
    void Revive() override;
    void OnDetection() override;
    void ExitDetection() override {}
    void Act() override;
    void ActDead() override;
    void BodyCollision(Collider& other) override;
    void OnShot() override;
    void OnStomped() override;
    void OnTouched() override;

    /// Where its zone is small, a blow may find it still waiting: woken, it comes back at a respawn.
    void WakeIfWaiting();

    /// Flies on, and is gone when it gets there.
    void FlyToTarget(float pace);

    Vec2 target;
};
