// Base of what acts when the hero's sensor enters its trigger: pickups, gates and kill zones.
#pragma once

#include "engine/scene/Component.h"

class PlayerPlatformerController;

class SensorTrigger : public Component {
protected:
    /// Unless overridden, only a living hero counts.
    virtual bool Accepts(const PlayerPlatformerController& player) const;
    virtual void OnReached(PlayerPlatformerController& player) = 0;

    void OnTriggerEnter(Collider& other) override;
};
