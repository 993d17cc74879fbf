// One of a level's three stars.
#pragma once

#include "player/SensorTrigger.h"

class AutoCollect;

class Star : public SensorTrigger {
public:
    Ref<Collider> box;
    Ref<AutoCollect> autoCollect;

private:
    void Start() override;
    void OnReached(PlayerPlatformerController& player) override;
};
