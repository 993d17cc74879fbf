#include "engine/physics/TriggerPairs.h"

#include <tuple>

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

    const size_t kept = pairs.size();
    index.TakeUnexamined([&](Collider& moved) {
        index.Query(moved.Bounds(), index.MetBy(moved.layer), [&](Collider& other) {
            if (&other.Object() == &moved.Object() || !(moved.IsTrigger() || other.IsTrigger())) return;
            Collider& a = moved.Serial() < other.Serial() ? moved : other;
            Collider& b = &a == &moved ? other : moved;
            if (!Known(a, b) && a.Placed().Overlaps(b.Placed())) pairs.push_back({Side(a), Side(b)});
        });
    });
    std::ranges::sort(pairs.begin() + ptrdiff_t(kept), pairs.end(), {}, [](const Pair& pair) {
        const Collider &a = *pair.a.collider, &b = *pair.b.collider;
        return std::tuple(-std::max(a.contactPriority, b.contactPriority), a.Serial(), b.Serial());
    });
    begun.assign(pairs.begin() + ptrdiff_t(kept), pairs.end());

    for (const Pair& pair : ended) {
        TellExit(pair.a, pair.b);
        TellExit(pair.b, pair.a);
    }
    for (const Pair& pair : begun) {
        TellEnter(pair.a, pair.b);
        TellEnter(pair.b, pair.a);
    }
}

void TriggerPairs::Forget(const Collider& collider) {
    const auto involved = [&](const Pair& pair) {
        return pair.a.collider == &collider || pair.b.collider == &collider;
    };
    for (const Pair& pair : pairs) {
        if (!involved(pair)) continue;
        TellExit(pair.a, pair.b);
        TellExit(pair.b, pair.a);
    }
    std::erase_if(pairs, involved);
}

bool TriggerPairs::Known(const Collider& a, const Collider& b) const {
    return std::ranges::any_of(
        pairs, [&](const Pair& pair) { return pair.a.collider == &a && pair.b.collider == &b; });
}

// A handler may add components or switch its object off, so both are looked at anew for each one.
void TriggerPairs::TellEnter(const Side& hearer, const Side& other) {
    const GameObject& object = hearer.collider->Object();
    for (size_t i = 0; i < object.Components().size() && object.ActiveInHierarchy(); ++i) {
        object.Components()[i]->OnTriggerEnter(*other.collider);
    }
}

void TriggerPairs::TellExit(const Side& hearer, const Side& other) {
    if (hearer.collider->timesDeactivated != hearer.timesDeactivated) return;
    const GameObject& object = hearer.collider->Object();
    for (size_t i = 0; i < object.Components().size() && object.ActiveInHierarchy(); ++i) {
        object.Components()[i]->OnTriggerExit(*other.collider);
    }
}
