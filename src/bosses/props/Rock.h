// A pooled rock that the bear shakes from the roof. It sticks in the floor until he runs into it.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

class Rock : public Component {
public:
    Ref<Renderer> myren;
    Ref<GameObject> effect;  ///< On while it breaks.
    Ref<ParticleSystem> par;
    Ref<Collider> col;  ///< The landed rock. Like `box`, it carries a `CollisionScript`.
    Ref<Collider> box;  ///< The falling rock, which hurts a hero who jumps into it.
    LayerMask mask;

private:
    void Start() override;
    void OnEnable() override;
    Routine Fall();
    void BoxCollision(Collider& other);
    void ColCollision(Collider& other);
    Routine Bang();
};
