// How one wave of a level is played. It sits on the wave's map object.
#pragma once

#include "core/level/GameController.h"

class GameMode : public Component {
public:
    GameController::Mode gameMode = GameController::Mode::NORMAL;
    bool shadow = false;  ///< The wave is dark but for a circle around the hero.
    bool modeCountdown = false;
    int countDown = 0;  ///< Seconds that loading the wave adds to the level timer, once.
};

/// On the wave's child "SkyGradient": what the camera may show.
class CameraBounds : public Component {
public:
    explicit CameraBounds(Rect area) : area(area) {}

    const Rect area;
};
