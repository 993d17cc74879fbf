// The ball that the wolf pushes ahead of him.
#pragma once

#include "engine/rig/Rig.h"

class SnowBall : public Component {
public:
    Ref<Rig> sklanm;
    Animation moving = "moving", breaking = "breaking";

    TrackEntry Break() const { return sklanm->PlayOnce(breaking); }

private:
    void OnEnable() override { sklanm->Loop(moving); }
};
