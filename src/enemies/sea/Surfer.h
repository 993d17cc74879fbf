// Shoots as the octopus does, while it rides up and down between its start and a marker's height.
#pragma once

#include "enemies/sea/Octopus.h"

class Surfer : public Octopus {
public:
    enum class State { MoveToUp, MoveToDown, CooldownUp, CooldownDown };

    float speed = 0;
    float cooldownUp = 0, cooldownDown = 0;  ///< Seconds of pause at the top and at the bottom.
    Ref<GameObject> targetTransform;

    Surfer() : Octopus(&ObjectPoolerManager::bulletSurferPooler) {}

private:
    void Place() override;
    void Revive() override;
    void Act() override;
    /// On arrival it goes into `pause` for that many seconds, or without any straight `back`.
    void Ride(float y, float seconds, State pause, State back);

    State state = State::MoveToUp, defaultState = State::MoveToUp;
    float yUp = 0, yDown = 0, timerMove = 0;
};
