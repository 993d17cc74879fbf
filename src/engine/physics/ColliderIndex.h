// Where every live collider is, and which layers meet. It catches up with moves only when it is asked.
#pragma once

#include <array>
#include <vector>

#include "engine/base/BoundsTree.h"
#include "engine/base/WorkList.h"
#include "engine/physics/PlacedShape.h"

class ColliderIndex {
public:
    void LetMeet(Layer layer, LayerMask others);
    LayerMask MetBy(Layer layer) const { return meets[size_t(layer.index)]; }

    void Changed(Collider& collider);
    void Remove(Collider& collider) { trees[size_t(collider.layer.index)].Remove(collider.proxy); }

    /// Visits the colliders on those layers whose bounds touch the area, in no particular order.
    template <class Visit>
    void Query(const Rect& area, LayerMask mask, Visit visit) {
        CatchUp();
        mask.ForEach([&](Layer layer) {
            trees[size_t(layer.index)].Query(area, [&](Collider& collider) {
                if (collider.placed->bounds.Overlaps(area)) visit(collider);
            });
        });
    }

    /// Visits the colliders that have moved or appeared since the last call.
    template <class Visit>
    void TakeUnexamined(Visit visit) {
        CatchUp();
        for (const Ref<Collider>& collider : unexamined) {
            if (!collider) continue;
            collider->unexamined = false;
            if (collider->Live()) visit(*collider);
        }
        unexamined.clear();
    }

private:
    void CatchUp();

    // One for each layer, so that a wide zone looking for the hero does not wade through the coins.
    std::array<BoundsTree<Collider>, 32> trees;
    std::array<LayerMask, 32> meets;
    WorkList<Ref<Collider>> queue, unexamined;
};
