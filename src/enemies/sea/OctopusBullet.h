// What the sea shooters spit. It flies straight until it meets the hero, his boomerang or ground, or leaves
// the view.
#pragma once

#include "engine/physics/Body.h"
#include "player/Relays.h"

class OctopusBullet : public Component {
public:
    float speed = 0;
    Ref<Body> rigidbody;
    Ref<DisableOnBecameVisible> image;

    /// Launches a bullet that has been taken from its pool.
    void Target(Vec2 origin, Vec2 target);
    void Disable() { SetActive(false); }

private:
    void Start() override { image->callbackInVisible = {this, &OctopusBullet::Disable}; }
    void OnTriggerEnter(Collider& other) override;
};
