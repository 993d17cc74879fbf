// Darts up a diagonal and sinks straight down, then does the same the other way.
#pragma once

#include "enemies/sea/SeaEnemy.h"

class JellyFish : public SeaEnemy {
public:
    enum class State { None, Up, Down };

    float speedUp = 0;                ///< The rate at which it nears the top.
    float speedDown = 0;              ///< Units a second.
    Ref<GameObject> targetTransform;  ///< The upper corner across from its start.
    Animation prepare = "prepare", move = "move", end = "end";

private:
    void Revive() override;
    void Begin() override { StartRoutine(StartAnimation()); }
    void Act() override;
    Routine StartAnimation();
    Routine EndAnimation();

    State state = State::None;
    bool outward = true;    // This rise and sink are on the marker's side.
    bool endCheck = false;  // The present rise or sink has been seen to end.
    Vec2 target;
};
