// Flies to its marker and back, and hides for a while at either end.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "player/traps/TrapBase.h"

class Arrow : public TrapBase {
public:
    Ref<GameObject> targetObject;
    Ref<Renderer> myRen;
    Ref<Collider> col;
    float speed = 0, delay = 0;

    // For its clockwork.
    void Step(float dt);
    void Show();

private:
    enum class Stage { FlyingOut, HiddenFar, FlyingBack, HiddenNear };

    void OnEnable() override;
    bool Flying() const { return direction == Stage::FlyingOut || direction == Stage::FlyingBack; }

    Stage direction = Stage::FlyingOut;
    Vec2 pos, target, origin;
    float timer = 0;
};
