// Estimates how much of a wave is left: its stars in the best order, its waypoints in theirs, then its exit.
#pragma once

#include <string>

#include "findroute/DistanceField.h"
#include "findroute/Session.h"

/// What has been achieved in a wave.
struct Progress {
    unsigned stars = 0;  ///< One bit for each.
    int waypoints = 0;
};

class Guide {
public:
    /// The waypoints are places in the world for the hero's feet.
    Guide(const WaveSurvey& survey, std::span<const Vec2> waypoints);

    /// The progress once the hero has been seen there.
    Progress Advance(Progress progress, const Sighting& seen) const;
    bool HasAllStars(Progress progress) const { return progress.stars + 1 == 1u << survey.stars.size(); }
    int TicksLeft(const Sighting& seen, Progress progress) const { return Next(seen, progress).ticks; }
    /// Where the best way leads next, in cells.
    Vec2 Heading(const Sighting& seen, Progress progress) const;
    /// As "the star at 12.5 7.5".
    std::string DescribeNextGoal(const Sighting& seen, Progress progress) const;

private:
    struct Goal {
        const char* kind;
        Rect place;
        DistanceField field;
    };
    struct Plan {
        const Goal* goal = nullptr;
        int ticks = 0;
    };

    Plan Next(const Sighting& seen, Progress progress) const;
    /// The best goal to go for, given the `ticksTo` each one.
    template <class TicksTo>
    Plan Best(Progress progress, TicksTo ticksTo) const;
    size_t Index(size_t goal, Progress progress) const;

    const WaveSurvey& survey;
    int waypointCount;
    std::vector<Goal> goals;      // Stars, waypoints, the exit.
    std::vector<int> ticksAfter;  // By `Index`: what is left on reaching a goal, with that progress.
};
