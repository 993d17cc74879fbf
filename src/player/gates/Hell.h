// The kill zone under pits, against which no buff helps.
#pragma once

#include "player/SensorTrigger.h"
#include "player/hero/PlayerPlatformerController.h"

class Hell : public SensorTrigger {
    void OnReached(PlayerPlatformerController& player) override { player.DeadFull(); }
};
