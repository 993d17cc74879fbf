// A flag that becomes the hero's respawn point when he passes it.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/rig/Rig.h"

class CheckPoint : public Component {
public:
    enum class Face { LeftToRight, RightToLeft };

    Ref<Rig> sklanm;
    Animation idle, checking, end;
    Face faceForPlayer = Face::LeftToRight;  ///< After a respawn here.
    LayerMask mask;                          ///< The ground that the flag is seated on.

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    Routine Action();

    Ref<Collider> col;
};
