// A saw that rises out of the ground and sinks again. It always hurts, wherever its blade is.
#pragma once

#include "engine/rig/Rig.h"
#include "player/Relays.h"
#include "player/traps/TrapBase.h"

class SawTrap : public TrapBase {
public:
    float startDelay = 0;
    float cooldown1 = 0, cooldown2 = 0;  ///< Its rests below and above; 0 leaves one out, with its animation.
    float timeScale = 0;                 ///< Of the animations; 0 is their own pace.
    Ref<Rig> sklanm;
    Animation anim1 = "rise", anim2 = "raised", anim3 = "sink", anim4 = "hidden";
    Ref<CollisionScript> collision;

    /// For its clockwork: puts the hurting shape on the blade.
    void Show();

private:
    void OnEnable() override;
    Routine Change();
};
