// Throws the hero upward when his feet land on it.
#pragma once

#include "engine/rig/Rig.h"

class Springs : public Component {
public:
    float force = 15;  ///< 10 gives the push of a stomp.
    Ref<Rig> sklanm;
    Animation idle = "idle", spring = "spring", back = "back";

private:
    void Start() override { sklanm->Loop(idle); }
    void OnTriggerEnter(Collider& other) override;
    Routine Settle();

    RoutineHandle settling;
};
