// A player who lives inside the running game, visits every kind of screen, and prints what each has cost.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "scenes/GameScenes.h"

class Tourist : public Component {
public:
    /// A new player's session, with every map open. A level that its route does not win is declared won.
    Routine VisitEverything();
    /// Only the route of a level that runs alone.
    Routine VisitLevel(TestLevel level);

private:
    void Update() override;

    Routine VisitMap();
    Routine Win(TestLevel level);
    /// The first `waited` ticks of the route have passed already.
    Routine Follow(TestLevel level, int waited);
    /// Taps the `index`-th button of that name, as soon as there is one. Throws when none comes.
    Routine Tap(std::string name, int index = 0);
    void Report(const std::string& stop);

    bool onRoute = false;
    double lastTickAt = 0, dearestFrame = 0;  // In milliseconds of this thread's work.
};
