// What the frames of play along a level's route ask of the graphics card.
#pragma once

#include <cmath>
#include <functional>
#include <set>

#include "routes/Route.h"

/// 16:9, 20:9 and 4:3.
constexpr Vec2 kScreenShapes[]{{1280, 720}, {2400, 1080}, {1024, 768}};

/// The most that any one frame takes.
struct FrameCost {
    int drawCalls = 0;
    float screens = 0;  ///< Of pixels filled.
    float textureMiB = 0;
    std::set<std::string> pages;  ///< All that were drawn, as "enemies/snow-1.png".
};

/// Plays the level's route, leaving it to `tick` to run each tick.
void AlongTheRoute(const TestLevel& level, const std::function<void(Driver&)>& tick,
                   Vec2 screen = kScreenShapes[0]);

/// Looks at one frame in every `stride`, and at every frame after one that fills more than `closeScreens`
/// until one fills less again: fill climbs to a peak over several ticks, and the peak may last only one.
FrameCost MeasureFrames(const TestLevel& level, Vec2 screen, int stride = 1, float closeScreens = INFINITY);
