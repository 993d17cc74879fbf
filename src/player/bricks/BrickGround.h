// Shatters at one knock of the hero's head, and is whole again after a respawn.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "player/Relays.h"

class BrickGround : public Component {
public:
    Ref<GameObject> icon;
    Ref<ParticleSystem> fx;  ///< The debris, which plays when its object is switched on.
    Ref<CollisionScript> collision;
    Ref<Collider> col1, col2;
    Ref<GameObject> action;  ///< On for a moment at the knock, to hit what stands on top.

private:
    void OnEnable() override;
    void OnCollision(Collider& other);
    void SetWhole(bool whole) const;
    Routine Shatter();
};
