// A pooled marker that shows for a second where something is about to come down.
#pragma once

#include "core/kit/YielderScript.h"
#include "engine/rig/Rig.h"

class Warning : public Component {
public:
    Ref<Rig> ren;

private:
    void OnEnable() override { StartRoutine(Show()); }

    Routine Show() {
        ren->PlayOnce("show");
        co_await YielderScript::Wait1;
        SetActive(false);
    }
};
