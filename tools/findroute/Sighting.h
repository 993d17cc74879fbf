// What the search sees of the game after a move.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

struct Sighting {
    enum class Status : uint8_t {
        Playing,
        Waiting,  ///< The hero is out of the player's hands: at the start, in a gate, after a boss's death.
        Won,
        Lost,
    };

    Status status = Status::Waiting;
    Vec2 position, velocity;
    Vec2 respawn;  ///< Where a death would bring the hero back.
    bool grounded = false, armed = false, buffed = false;
    bool jumpedThisFlight = false;
    int lift = 0;  ///< As `WaveMap` counts it.
    int wave = 0, health = 0;
    int stars = 0;            ///< Counted by the level, which happens a little after the touch.
    unsigned starsTaken = 0;  ///< One bit for each star of the wave.
    int bossHealth = 0;
    Vec2 boss;
};
