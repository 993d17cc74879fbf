// One pooled stroke of the pharaoh's lightning.
#pragma once

#include "engine/rig/Rig.h"

/// It hurts once at most, for as long as its animation lasts.
class Thunder : public Component {
public:
    Ref<Rig> sklanm;
    Animation action = "action";

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    bool check = false;  // It has hurt the hero.
};
