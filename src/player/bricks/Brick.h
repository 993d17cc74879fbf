// Gives a coin for every knock of the hero's head, until it is empty. A respawn does not fill it again.
#pragma once

#include "engine/rig/Rig.h"
#include "player/Relays.h"

class Brick : public Component {
public:
    int number = 1;  ///< Coins left.
    Ref<Rig> sklanm;
    Animation off = "off";
    Ref<GameObject> obj;  ///< What is seen, and bumps.
    Ref<CollisionScript> collision;
    Ref<GameObject> action;  ///< On for a moment at each knock, to hit what stands on top.

private:
    void Start() override;
    void OnCollision(Collider& other);
    void RandomItem() const;
    Routine Bump();
};
