// Each time it is switched on, plays a rig's entrance and then loops its idle animation.
#pragma once

#include "core/kit/YielderScript.h"
#include "engine/rig/Rig.h"

class EffectSkeletonUI : public Component {
public:
    Ref<Rig> skeletonElement;
    Animation start, idle;

private:
    void OnEnable() override { StartRoutine(Enter()); }

    Routine Enter() {
        co_await YielderScript::EndFrame;
        skeletonElement->color = kWhite;
        co_await skeletonElement->PlayOnce(start);
        skeletonElement->Loop(idle);
    }
};
