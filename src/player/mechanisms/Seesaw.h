// A plank that tilts towards the hero, the faster the farther out he stands.
#pragma once

#include "player/Relays.h"

class Seesaw : public Component {
public:
    float accelerate = 0;    ///< Degrees a second for each unit between the hero and `parent`.
    Ref<GameObject> parent;  ///< A marker that parts the two halves, and does not turn with the plank.
    Ref<GameObject> left, right;
    Ref<Detection> collision;

private:
    void OnEnable() override;
    void Update() override;
    void OnCollision();
    void ExitCollision() { SetAsleep(true); }

    float valueLeft = 0, valueRight = 0;  // An end sinks until it has come in this far.
    bool data = false;                    // Used since the last respawn.
};
