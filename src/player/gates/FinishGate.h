// The exit of a level.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "player/SensorTrigger.h"

class FinishGate : public SensorTrigger {
public:
    Ref<Sprite> p1, p2;
    std::vector<Picture> list1, list2;  ///< Their pictures, one for each theme.

private:
    void Start() override;
    void OnReached(PlayerPlatformerController& player) override;

    bool check = false;  ///< The gate has been used.
};
