// Cracks at any touch of the hero and breaks a moment later. It is whole again after a respawn.
#pragma once

#include "engine/rig/Rig.h"
#include "player/Relays.h"

class BrickGlass : public Component {
public:
    float cooldown = 0;  ///< Seconds from the touch to the break.
    Ref<Collider> col1;
    Ref<GameObject> icon, skeletonView;  ///< Whole, and cracked.
    Ref<Rig> sklanm;
    Animation crack = "crack", action = "break";
    Ref<CollisionScript> collision;

private:
    void OnEnable() override;
    void OnCollision(Collider& other);
    void SetCracked(bool cracked);
    Routine Break();

    bool check = false;  // Cracked.
};
