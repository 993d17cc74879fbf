// A pooled effect that plays one animation and switches itself off.
#pragma once

#include "engine/rig/Rig.h"

class EffectSkeleton : public Component {
public:
    Ref<Rig> sklanm;  ///< Not drawn until it plays.
    Animation action;

private:
    void OnEnable() override;
    Routine Play();
};
