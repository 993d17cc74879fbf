// The animation phase of the tick: rigs raise what has come due, then objects follow their bones.
#pragma once

#include "engine/Engine.h"
#include "engine/rig/BoneFollower.h"

struct Rigs : System {
    Rigs() : System(Phase::Animation) {}
    static Rigs& Get() { return Engine::The<Rigs>(); }

    void Tick() override {
        busy.ForEach([](Rig& rig) { rig.Advance(); });
        followers.ForEach([](BoneFollower& follower) { follower.Follow(); });
    }

    TickList<Rig> busy;
    TickList<BoneFollower> followers;
};
