// A plant that rises out of its pipe, snaps for a while, sinks and hides. It is always awake, and cannot be
// stomped.
#pragma once

#include "enemies/Enemy.h"

class PipEater : public Enemy {
public:
    float delayTime = 0;  ///< Seconds hidden.
    float waitTime = 0;   ///< Seconds of snapping.
    float speed = 0;
    Animation attack = "attack", dieFlip = "dieFlip";
    Ref<GameObject> parent;  ///< The pipe.
    Ref<Collider> box;       ///< The pipe's solid shape, which is off until the pipe has found the ground.

    PipEater();

private:
    enum class Status { Rising, Biting, Sinking, Hidden, RisingToDie, Dying, Fading };

    void Place() override;
    void Revive() override;
    void Act() override;
    void ActDead() override;
    void DeadGun(bool fromRight) override;

    void Emerge();
    void Show(bool shown) const;
    /// True when it is there.
    bool SlideTo(float y, float pace);
    Routine BiteRoutine();
    Routine End();

    Status status = Status::Rising;
    float minY = 0, maxY = 0;
    float cooldown = 0;
    bool flip = false;  // The hero killed it from the left.
};
