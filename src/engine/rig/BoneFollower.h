// Keeps its object on a bone, turned as the bone is: a weapon's collider follows the drawn weapon.
#pragma once

#include <string_view>

#include "engine/rig/Rig.h"

/// It moves in every tick right after the rigs have advanced.
class BoneFollower : public Component {
public:
    BoneFollower(Rig& rig, std::string_view bone);

    void Follow();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rig> rig;
    int bone;
};
