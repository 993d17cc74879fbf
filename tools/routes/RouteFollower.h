// Plays a level's route in the whole game, where the level has been reached through the map.
#pragma once

#include <sstream>

#include "playtest/Driver.h"

/// A route was found in the level alone, and holds only if the level starts as it did there. So two things
/// that no finger can steer are pinned: the seed of the play stream, and the ticks on which the level is
/// built and its cover lifts. The hero, his counters and the save are not touched.
class RouteFollower {
public:
    /// Call between ticks. Builds the scene that has been asked for, if any, as a launch does: before the
    /// tick and not in it. True if that was a level, which a follower made now can then play.
    static bool LevelArrives();

    explicit RouteFollower(Driver& driver);
    /// Lifts its fingers.
    ~RouteFollower();

    /// Runs one tick of the route; false when there is none left.
    bool Step();

private:
    void ReadUpToNextStep();
    void PaceCover() const;

    Driver& driver;
    std::istringstream route;
    int tick = 0, nextChange = 0;
    /// The route began with none, so it must not throw these.
    const int boomerangsBrought;
    const float usualFade;
    bool throwing = false;
};
