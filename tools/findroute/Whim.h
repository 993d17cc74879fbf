// How one try is played: mostly along the guide's way, with a temper of its own drawn by chance.
#pragma once

#include "engine/base/Random.h"
#include "findroute/Session.h"

class Whim {
public:
    Whim(const WaveSurvey& survey, Random& random);

    /// How many moves the try lasts.
    int Length() const { return length; }
    Move Choose(const Sighting& seen, Vec2 heading, Move last);

private:
    int ChooseDirection(Vec2 heading);
    /// In a hundred.
    int JumpChance(const Sighting& seen, Vec2 heading, int direction) const;

    const WaveSurvey& survey;
    Random& random;
    int length;
    int waitMoves;  // Standing still first, for a platform to come or a trap to pass.
    int strayChance, hopChance, keenness;
    bool throwing;
    Vec2 lastPosition;
    int strayMoves = 0, strayDirection = 0;
};
