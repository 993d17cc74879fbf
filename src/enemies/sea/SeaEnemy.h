// An enemy of a water wave. It floats where it is placed, and has no head to be stomped on.
#pragma once

#include "enemies/Enemy.h"

class SeaEnemy : public Enemy {
public:
    Ref<Collider> box;  ///< Optional: the attack zone, with a `CollisionScript`.

protected:
    /// It has woken for the first time in this life.
    virtual void Begin() {}
    /// The living hero has entered the attack zone.
    virtual void Attack() {}

    void Place() override;
    void Revive() override;
    void OnDetection() override;
    void Kill() override;

    /// Covers `rate` times the frame time of the remaining way; gives the distance that is left.
    float Glide(Vec2 target, float rate);
    /// Keeps its facing when that x is its own.
    void FaceTowards(float x);
    /// The hero's chest.
    static Vec2 AimPoint();
};
