// Keeps the pairs of colliders that overlap, and tells both sides when one begins or ends.
#pragma once

#include <vector>

#include "engine/base/WorkList.h"
#include "engine/physics/ColliderIndex.h"

class TriggerPairs {
public:
    void Step(ColliderIndex& index);
    /// Ends the collider's pairs now, while it can still be shown to the other sides.
    void Forget(const Collider& collider);

private:
    using Event = void (Component::*)(Collider&);

    struct Side {
        explicit Side(Collider& collider);
        bool Interrupted() const { return collider->timesDisabled != timesDisabled; }

        Collider* collider;
        int timesDisabled, timesDeactivated;
    };
    /// `a` is the older collider.
    struct Pair {
        Side a, b;
    };

    bool Known(const Collider& a, const Collider& b) const;
    static void Tell(const Pair& pair, Event event);

    WorkList<Pair> pairs, begun, ended;
};
