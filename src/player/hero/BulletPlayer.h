// The thrown boomerang. It flies straight and breaks on ground and enemies, who take the hit themselves.
#pragma once

#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

class BulletPlayer : public Component {
public:
    float speed = 0;
    Ref<GameObject> icon;
    bool direction = false;  ///< True flies left.
    std::vector<Ref<ParticleSystem>> par;
    Ref<Body> rigid;
    Ref<Collider> col;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { col->SetEnabled(false); }
    void OnTriggerEnter(Collider& other) override;
    float Sign() const { return direction ? -1 : 1; }

    float target = 0;
};
