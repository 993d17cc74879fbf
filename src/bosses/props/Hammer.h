// The bear's hammer while it is out of his hand.
#pragma once

#include "engine/rig/Rig.h"

class Hammer : public Component {
public:
    Ref<Rig> sklanm;
    Animation idle = "idle", end = "end";

    void Land() const { sklanm->PlayOnce(end); }

private:
    void OnEnable() override { sklanm->Loop(idle); }
};
