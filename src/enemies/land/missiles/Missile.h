// Something thrown or dropped from a pool. It hurts the hero's body, and breaks on that, on his feet when he
// comes down on it, on the boomerang and on the ground.
#pragma once

#include "core/sound/SoundClips.h"
#include "engine/scene/Component.h"

class Missile : public Component {
protected:
    virtual SoundClip BreakSound() const = 0;
    /// The hero has come down on it.
    virtual void OnStomped() {}

    void OnEnable() override;
    /// Turns it the way that a ball would roll.
    void Spin(float degreesPerSecond) const;
    float Heading() const { return direction ? 1 : -1; }

    bool direction = false;  ///< Thrown to the right.
    float defaultX = 0;      ///< Where it was let go, which is where its hit comes from.

private:
    void OnTriggerEnter(Collider& other) override;
};
