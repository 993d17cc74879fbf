// What the pig throws: a short level roll, or an arc that comes down on its aim after a second.
#pragma once

#include <vector>

#include "enemies/land/missiles/Missile.h"
#include "engine/physics/Body.h"

class BulletPig : public Missile {
public:
    enum class Flight { Roll = 1, Arc = 2 };

    float speed = 0;    ///< Of a roll.
    float gravity = 1;  ///< The gravity scale of an arc.
    Ref<Body> body;
    std::vector<Ref<GameObject>> icon;  ///< All off, but for the one that is flying.

    /// Call between placing it and switching it on. Icons count from 1, and `dr` is true for rightwards.
    void Info(int s, Flight st, bool dr, Vec2 tg);

private:
    SoundClip BreakSound() const override;
    void OnEnable() override;
    void OnDisable() override { ShownIcon().SetActive(false); }
    void Update() override;

    Routine Load();
    GameObject& ShownIcon() const { return *icon[size_t(std::max(sort, 1) - 1)]; }

    Flight status = Flight::Roll;
    int sort = 0;
    Vec2 target;
};
