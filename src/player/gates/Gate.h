// The end of a wave, which leads to the start of another.
#pragma once

#include "player/SensorTrigger.h"

class Gate : public SensorTrigger {
public:
    int wave = 0;
    /// Where that wave starts. Mirrored, it has the hero walk in towards the right.
    Ref<GameObject> checkPoint;

private:
    void Start() override;
    void OnReached(PlayerPlatformerController& player) override;

    bool face = false;
};
