/*
 * Remembers which colliders overlap where at least one is a trigger, and turns changes in that
 * list into exit and enter events. A step drops the pairs that are over, looks for new ones around
 * colliders that moved or appeared, and calls the handlers last, exits before enters. The events
 * go out from separate lists, since a handler may cause changes to `pairs`.
 */
#include "engine/physics/TriggerPairs.h"

#include <tuple>

// Copies the counters as they stand when the pair is found, for comparing with the collider's
// later ones.
TriggerPairs::Side::Side(Collider& collider)
    : collider(&collider),
      timesDisabled(collider.timesDisabled),
      timesDeactivated(collider.timesDeactivated) {}

void TriggerPairs::Step(ColliderIndex& index) {
    ended.clear();
    std::erase_if(pairs, [&](const Pair& pair) {
        const bool over = pair.a.Interrupted() || pair.b.Interrupted() ||
                          !pair.a.collider->Placed().Overlaps(pair.b.collider->Placed());
        if (over) ended.push_back(pair);
        return over;
    });

    // Pairs from this index on are new in this step; just these are sorted and announced.
    const size_t kept = pairs.size();
    index.TakeUnexamined([&](Collider& moved) {
        // `TakeUnexamined` has already emptied the index's queue, so the query's own catching up
        // adds nothing to the list being visited.
        index.Query(moved.Bounds(), index.MetBy(moved.layer), [&](Collider& other) {
            if (&other.Object() == &moved.Object() || !(moved.IsTrigger() || other.IsTrigger())) return;
            // The older collider is always `a`, so `Known` need check one order only. When both
            // have moved, each finds the other, and the second find is dropped there.
            Collider& a = moved.Serial() < other.Serial() ? moved : other;
            Collider& b = &a == &moved ? other : moved;
            if (!Known(a, b) && a.Placed().Overlaps(b.Placed())) pairs.push_back({Side(a), Side(b)});
        });
    });
    std::ranges::sort(pairs.begin() + ptrdiff_t(kept), pairs.end(), {}, [](const Pair& pair) {
        const Collider &a = *pair.a.collider, &b = *pair.b.collider;
        // Negated so that higher priorities sort first: a pair with priorities 5 and 0 gets -5 and
        // precedes one with 0 and 0. Serials settle ties, so the index's order does not show.
        return std::tuple(-std::max(a.contactPriority, b.contactPriority), a.Serial(), b.Serial());
    });
    begun.assign(pairs.begin() + ptrdiff_t(kept), pairs.end());

    for (const Pair& pair : ended) Tell(pair, &Component::OnTriggerExit);
    for (const Pair& pair : begun) Tell(pair, &Component::OnTriggerEnter);
}

// Called as the collider is destroyed. The exits are told at once, while its pointer still works,
// and no later step will meet the pair.
void TriggerPairs::Forget(const Collider& collider) {
    const auto involved = [&](const Pair& pair) {
        return pair.a.collider == &collider || pair.b.collider == &collider;
    };
    for (const Pair& pair : pairs) {
        if (involved(pair)) Tell(pair, &Component::OnTriggerExit);
    }
    std::erase_if(pairs, involved);
}

bool TriggerPairs::Known(const Collider& a, const Collider& b) const {
    return std::ranges::any_of(
        pairs, [&](const Pair& pair) { return pair.a.collider == &a && pair.b.collider == &b; });
}

void TriggerPairs::Tell(const Pair& pair, Event event) {
    for (const auto& [hearer, other] : {pair, Pair{pair.b, pair.a}}) {
        // An object that has been off since the pair was found has begun a new life, as a pooled one does.
        if (hearer.collider->timesDeactivated != hearer.timesDeactivated) continue;
        // A handler may add components or switch its object off, so both are looked at anew for each one.
        const GameObject& object = hearer.collider->Object();
        for (size_t i = 0; i < object.Components().size() && object.ActiveInHierarchy(); ++i) {
            (*object.Components()[i].*event)(*other.collider);
        }
    }
}
