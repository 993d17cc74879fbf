/*
 * Keeps a body on the world's list of moving ones just while it is live and has gravity, velocity
 * or a pending force. The setters and switches all end in `RefreshMoving`, without which that list
 * would go stale.
 */
#include "engine/physics/Body.h"

#include "engine/physics/PhysicsWorld.h"

void Body::SetVelocity(Vec2 value) {
    velocity = value;
    RefreshMoving();
}

void Body::SetGravityScale(float scale) {
    gravityScale = scale;
    RefreshMoving();
}

void Body::AddForce(Vec2 value) {
    force += value;
    RefreshMoving();
}

// With several solid colliders, the last in component order wins.
void Body::Start() {
    for (const auto& component : Object().Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && !collider->IsTrigger())
            solid = collider;
    }
}

void Body::OnEnable() {
    RefreshMoving();
}

void Body::OnDisable() {
    force = {};
    RefreshMoving();
}

void Body::RefreshMoving() {
    const bool wanted = Live() && (gravityScale != 0 || velocity != Vec2{} || force != Vec2{});
    // An unchanged answer stops here, so adding and removing strictly alternate.
    if (std::exchange(moving, wanted) == wanted) return;
    wanted ? PhysicsWorld::Get().moving.Add(*this) : PhysicsWorld::Get().moving.Remove(*this);
}
