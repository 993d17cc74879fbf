// An enemy that goes to and fro at one height, between its start and a marker on either side of it.
#pragma once

#include "enemies/land/creatures/DroppingEnemy.h"

class Patroller : public DroppingEnemy {
public:
    float speed = 0;
    Ref<GameObject> targetTransform;

protected:
    void Place() override;
    void Revive() override;

    /// One step the way that it faces; true at the end of the patrol.
    bool Advance();

private:
    float left = 0, right = 0;
    bool defaultDirection = false;
};
