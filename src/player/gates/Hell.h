// The kill zone under the pits.
#pragma once

#include "core/DataString.h"
#include "player/hero/PlayerPlatformerController.h"

class Hell : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag(DataString::Sensor) && !Hero().dead) Hero().DeadFull();
    }
};
