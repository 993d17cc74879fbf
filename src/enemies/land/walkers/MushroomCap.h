// The plainest enemy: it walks up and down, and any blow kills it.
#pragma once

#include "enemies/land/walkers/Walker.h"

class MushroomCap : public Walker {
public:
    MushroomCap() { kills = {Species::KillMushroomCap, false}; }
};
