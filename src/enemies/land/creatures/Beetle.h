// Patrols, and rests at each end.
#pragma once

#include "enemies/land/creatures/Patroller.h"

class Beetle : public Patroller {
public:
    float timeDelay = 0;  ///< Seconds of rest.

private:
    void Revive() override;
    void Act() override;
    void OnBumped(const Collider& other) override;

    bool resting = false;
    float timer = 0;
};
