// Jets round the triangle of its start and two markers, gathering itself before each leg.
#pragma once

#include "enemies/sea/SeaEnemy.h"

class CuttleFish : public SeaEnemy {
public:
    enum class State { MoveToTarget1, MoveToTarget2, MoveToOrigin };

    float speed = 0;     ///< The rate at which it nears the end of a leg.
    float cooldown = 0;  ///< Seconds of rest there.
    Ref<GameObject> target1, target2;
    Animation prepare = "prepare", move = "move", end = "end";

private:
    void Revive() override;
    void Begin() override { Switch(); }
    void Act() override;
    void Switch();
    Routine StartAnimation();
    Routine EndAnimation();

    State state = State::MoveToOrigin;
    Vec2 target;
    bool action = false;    // Swimming a leg.
    bool endCheck = false;  // It has begun to brake.
};
