// The pooled coin that a coin brick pops out.
#pragma once

#include "engine/rig/Rig.h"

class GoldBrick : public Component {
public:
    Ref<Rig> sklanm;
    Animation bounce;

private:
    void OnEnable() override;
    Routine Pop();
};
