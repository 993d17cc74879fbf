// The way that a platform or a saw travels, from where it stands.
#pragma once

#include <vector>

#include "engine/tween/Tweens.h"

struct TweenPath {
    /// Calls `visit(from, to)` for every straight stretch.
    template <class Visit>
    void ForEachLeg(Vec2 start, Visit visit) const {
        Vec2 from = start;
        for (const Vec2 to : waypoints) visit(std::exchange(from, to), to);
        if (closed) visit(start, from);
    }

    Tween Once(GameObject& object) const {
        return Tweens::Path(object, waypoints, closed, duration).SetEase(Ease::Linear);
    }
    /// Round and round a closed path, back and forth along an open one.
    Tween Forever(GameObject& object) const {
        return Once(object).SetLoops(Tween::kForever, closed ? LoopType::Restart : LoopType::Yoyo);
    }

    std::vector<Vec2> waypoints;  ///< In the world.
    bool closed = false;
    float duration = 0;
};
