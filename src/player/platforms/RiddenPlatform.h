// Base of the platforms that follow their path only while they are stood on, and start over at a respawn.
#pragma once

#include "engine/rig/Rig.h"
#include "player/mechanisms/TweenPath.h"
#include "player/platforms/Carrier.h"

class RiddenPlatform : public Carrier {
public:
    TweenPath movePath;
    Ref<Rig> sklanm;
    Animation move = "move", idle = "idle", active = "active";

protected:
    void OnEnable() override;
    void OnBoarded() override;
    void OnLeft() override;
    virtual Tween MakeTween() = 0;

private:
    void Start() override;
    Routine StartUp();

    Tween tween;
    bool check = false;  // Used since it was last switched on.
};
