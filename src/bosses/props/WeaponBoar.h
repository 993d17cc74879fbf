// A pooled piece of the household that the boar lobs at the hero. It bounces once.
#pragma once

#include <array>

#include "engine/physics/Body.h"

class WeaponBoar : public Component {
public:
    enum class Sort { Ordinary = 1, Ultimate };

    bool turn = false;                    ///< It spins.
    std::array<Ref<GameObject>, 4> icon;  ///< Three ordinary looks, then the ultimate one.
    Ref<Body> body;

    /// Call before switching it on.
    void Info(Vec2 getvector, Sort getint);

private:
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void Launch(float leastGravity);
    void Hop();

    Vec2 target;
    Sort sort = Sort::Ordinary;
    int value = 0;         // The draw that spreads its aim and varies its arc.
    bool check = false;    // It has been away from its target, so coming down there counts.
    bool landing = false;  // It is in the bounce.
    bool left = false;
};
