// Stands firm until it is touched; from then on it vanishes and returns in turn, until the next respawn.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "player/Relays.h"

class PlatformFade : public Component {
public:
    float waitTime = 0, fadeTime = 0;
    Ref<Sprite> spriteRenderer;
    Ref<Collider> box;
    Ref<CollisionScript> collisionScript;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCollision(Collider& other);
    Routine Cycle();
};
