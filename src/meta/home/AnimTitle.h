// Has the rig on its object do its turn, rest a while, and begin again.
#pragma once

#include "engine/rig/Rig.h"

class AnimTitle : public Component {
public:
    Animation idle = "idle", anim1 = "turn";

private:
    static constexpr Wait kRest = Wait::Seconds(5);

    void Start() override { StartRoutine(Perform(*Object().Get<Rig>())); }

    Routine Perform(Rig& rig) const {
        while (true) {
            co_await rig.PlayOnce(anim1);
            rig.Loop(idle);
            co_await kRest;
        }
    }
};
