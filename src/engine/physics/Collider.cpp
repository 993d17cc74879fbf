/*
 * Places the shape lazily: a move marks the placement stale and queues a live collider for the
 * index, and the next `Placed` call works it out once.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

Collider::Collider(Type type, Layer layer, Shape shape)
    : type(type), layer(layer), shape(std::move(shape)), placed(std::make_unique<PlacedShape>()) {}

Collider::~Collider() = default;

void Collider::SetShape(Shape newShape) {
    shape = std::move(newShape);
    OnMoved();
}

Rect Collider::Bounds() const {
    return Placed().bounds;
}

const PlacedShape& Collider::Placed() const {
    if (std::exchange(placedStale, false)) placed->Place(shape, Object().World());
    return *placed;
}

void Collider::OnEnable() {
    PhysicsWorld::Get().colliders.Changed(*this);
}

void Collider::OnDisable() {
    ++timesDisabled;
    PhysicsWorld::Get().colliders.Remove(*this);
}

// Switching off just the component does not count here, so its object still hears the exit from
// `TriggerPairs::Tell`.
void Collider::OnActiveChanged() {
    if (!Object().ActiveInHierarchy()) ++timesDeactivated;
}

void Collider::OnMoved() {
    // Marked even while the collider is off, or it would come back at its old place.
    placedStale = true;
    if (Live()) PhysicsWorld::Get().colliders.Changed(*this);
}

void Collider::OnDestroy() {
    PhysicsWorld::Get().pairs.Forget(*this);
}
