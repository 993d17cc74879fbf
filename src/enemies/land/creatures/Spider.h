// Climbs its thread to the ceiling and lets itself down again, with a wait at each end.
#pragma once

#include "enemies/land/creatures/DroppingEnemy.h"
#include "engine/render/Line.h"

class Spider : public DroppingEnemy {
public:
    float speedDown = 0, speedUp = 0;
    float timeAbove = 0, timeBelow = 0;
    Ref<Line> line;

    Spider() { kills = {Species::KillSpider}; }

private:
    enum class Motion { Rising = 1, WaitingAbove, Descending, WaitingBelow };

    void Place() override;
    void Revive() override;
    void Act() override;
    void Kill() override;

    void SpinWeb();
    /// True when it is there.
    bool ClimbTo(Vec2 end, float pace);
    /// True when the wait is over. A wait of no length does not set the timer for the one that follows.
    bool WaitOut(float length, float following);

    Motion diretion = Motion::Rising;
    Vec2 above;  // The other end is `defaultPos`.
    float timer = 0;
    Ref<GameObject> web;
};
