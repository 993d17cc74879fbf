/*
 * Notes changed colliders in a queue, and on the next query enters each live one in its layer's
 * tree and among the unexamined.
 */
#include "engine/physics/ColliderIndex.h"

// Kept symmetric: letting layer 2 meet 5 sets bit 5 in `meets[2]` and bit 2 in `meets[5]`.
void ColliderIndex::LetMeet(Layer layer, LayerMask others) {
    meets[size_t(layer.index)] |= others;
    for (int other = 0; other < int(meets.size()); ++other) {
        if (others.Has({other})) meets[size_t(other)] |= layer;
    }
}

void ColliderIndex::Changed(Collider& collider) {
    if (!std::exchange(collider.queued, true)) queue.emplace_back(collider);
}

void ColliderIndex::CatchUp() {
    for (const Ref<Collider>& collider : queue) {
        if (!collider) continue;
        // Cleared before the check for being live, or a collider that is off now could not queue
        // again later.
        collider->queued = false;
        if (!collider->Live()) continue;
        trees[size_t(collider->layer.index)].Place(collider->proxy, *collider, collider->Placed().bounds);
        if (!std::exchange(collider->unexamined, true)) unexamined.push_back(collider);
    }
    queue.clear();
}
