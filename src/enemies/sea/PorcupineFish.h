// Stays where it is, and every so often swells to twice its size.
#pragma once

#include "enemies/sea/SeaEnemy.h"

class PorcupineFish : public SeaEnemy {
public:
    float cooldown = 0;  ///< Seconds from one puff's end to the next one's warning.
    ::Animation active = "active", deAtive = "deAtive";

private:
    void Place() override;
    void Revive() override;
    void Begin() override { StartRoutine(Animation()); }
    void Act() override {}
    Routine Animation();
    void Swell(float from, float to, float seconds);

    float defaultRadius = 0;
};
