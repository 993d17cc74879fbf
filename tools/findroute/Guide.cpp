/*
 * Estimates the ticks left in a wave by weighing the orders in which its remaining stars and
 * waypoints can be taken, the exit coming last. The constructor gives each goal a distance field
 * and fills ticksAfter. Next then adds the hero's way to each open goal to that table's entry and
 * takes the smallest sum. A boss wave bypasses the table and counts hit points and distance
 * instead. The survey is held by reference and must outlive the guide.
 */
#include "findroute/Guide.h"
#include <fmt/format.h>

namespace {

constexpr Vec2 kWaypointSize{1, 1};
/// Generous, since the hero is seen only once a move.
constexpr float kWaypointReach = 1.5f;
constexpr int kHeadingStrides = 3;

/// A boss's hit point counts as this much of the way, and each unit away from the boss as a little.
constexpr int kTicksPerBossHit = 240;
constexpr float kTicksPerUnitFromBoss = 4;

}  // namespace

// Packs goal, waypoints passed and stars into one number, the stars being the lowest bits. With 3
// stars and 2 waypoints, goal 1 with 1 waypoint passed and star bits 101 gives ((1 * 3 + 1) << 3)
// + 5 = 37.
size_t Guide::Index(size_t goal, Progress progress) const {
    return ((goal * (waypointCount + 1) + progress.waypoints) << survey.stars.size()) + progress.stars;
}

template <class TicksTo>
Guide::Plan Guide::Best(Progress progress, TicksTo ticksTo) const {
    Plan best;
    const auto consider = [&](size_t goal, Progress after) {
        const int ticks = ticksTo(goals[goal]) + ticksAfter[Index(goal, after)];
        if (!best.goal || ticks < best.ticks) best = {&goals[goal], ticks};
    };
    // Whichever star is not yet taken may come next, but of the waypoints only the first one not
    // passed.
    for (size_t star = 0; star < survey.stars.size(); ++star) {
        if (!(progress.stars >> star & 1)) consider(star, {progress.stars | 1u << star, progress.waypoints});
    }
    if (progress.waypoints < waypointCount)
        consider(survey.stars.size() + progress.waypoints, {progress.stars, progress.waypoints + 1});
    // The exit counts only once no star or waypoint is left. Without an exit the plan then has no
    // goal and 0 ticks.
    if (!best.goal && survey.exit) best = {&goals.back(), ticksTo(goals.back())};
    return best;
}

Guide::Guide(const WaveSurvey& survey, std::span<const Vec2> waypoints)
    : survey(survey), waypointCount(int(waypoints.size())) {
    const auto add = [&](const char* kind, const Rect& place) {
        goals.push_back({kind, place, {survey.map, place}});
    };
    for (const Rect& star : survey.stars) add("star", star);
    for (const Vec2 waypoint : waypoints) add("waypoint", Rect::Around(waypoint, kWaypointSize));
    if (survey.exit) add("gate", *survey.exit);

    // From the end backward, since each estimate builds on those with more progress.
    ticksAfter.resize(Index(goals.size(), {}));
    // Going for a goal adds a star bit or a waypoint, so the entries that Best reads have more
    // waypoints or a higher star number, and these countdowns have filled them already.
    for (int passed = waypointCount; passed >= 0; --passed) {
        for (unsigned stars = 1u << survey.stars.size(); stars-- > 0;) {
            for (size_t from = 0; from < goals.size(); ++from) {
                const auto ticksTo = [&](const Goal& goal) { return goal.field.From(goals[from].place); };
                ticksAfter[Index(from, {stars, passed})] = Best({stars, passed}, ticksTo).ticks;
            }
        }
    }
}

Progress Guide::Advance(Progress progress, const Sighting& seen) const {
    progress.stars = survey.stars.empty() ? 0 : seen.starsTaken;
    while (progress.waypoints < waypointCount &&
           Distance(goals[survey.stars.size() + progress.waypoints].place.Centre(), seen.position) <
               kWaypointReach) {
        ++progress.waypoints;
    }
    return progress;
}

Guide::Plan Guide::Next(const Sighting& seen, Progress progress) const {
    // With 3 hit points left and 10 units to go this is 3 * 240 + 10 * 4 = 760 ticks.
    if (survey.boss) {
        return {nullptr, seen.bossHealth * kTicksPerBossHit +
                             int(std::abs(seen.boss.x - seen.position.x) * kTicksPerUnitFromBoss)};
    }
    const int cell = survey.map.CellAt(seen.position);
    return Best(progress, [&](const Goal& goal) { return goal.field.From(cell, seen.lift); });
}

Vec2 Guide::Heading(const Sighting& seen, Progress progress) const {
    if (survey.boss) {
        // Points at the boss, and upward as well once he is less than 4 units away.
        constexpr float kLeap = 4;
        const float away = seen.boss.x - seen.position.x;
        return {std::round(away), std::abs(away) < kLeap ? 1.f : 0.f};
    }
    const Goal* goal = Next(seen, progress).goal;
    return goal ? goal->field.Heading(survey.map.CellAt(seen.position), seen.lift, kHeadingStrides) : Vec2{};
}

std::string Guide::DescribeNextGoal(const Sighting& seen, Progress progress) const {
    if (survey.boss) return fmt::format("the boss, who has {} hit points left", seen.bossHealth);
    const Goal* goal = Next(seen, progress).goal;
    if (!goal) return "an end: the wave has no gate";
    const Vec2 at = goal->place.Centre() - survey.area.min;
    const bool walledOff =
        goal->field.From(survey.map.CellAt(seen.position), seen.lift) >= DistanceField::kUnreachable;
    return fmt::format("the {} at {:.1f} {:.1f}{}", goal->kind, at.x, at.y,
                       walledOff ? ", which terrain shuts off" : "");
}
