/*
 * Moves a body by sweeping its collider along each step and cutting the step short at what it
 * meets. Each frame the subclass sets the wanted sideways speed, and each physics step adds
 * gravity, then moves along the ground and after that vertically. Both moves share the velocity,
 * which loses whatever part ran into a surface.
 */
#include "player/hero/PhysicsObject.h"

void PhysicsObject::Update() {
    targetVelocity = {};
    ComputeVelocity();
}

void PhysicsObject::FixedUpdate() {
    velocity += (inwater && !dead ? gravitySwim : Physics::kGravity) * (gravityModifier * Time::kStep);
    velocity.x = targetVelocity.x;
    grounded = false;
    const Vec2 deltaPosition = velocity * Time::kStep;
    // The ground's normal turned a quarter gives the direction along the slope: flat ground, (0,
    // 1), gives (1, 0).
    Movement(Vec2{groundNormal.y, -groundNormal.x} * deltaPosition.x, false);
    Movement({0, deltaPosition.y}, true);
}

void PhysicsObject::Movement(Vec2 move, bool yMovement) {
    float distance = move.Length();
    std::array<Hit, 16> hitBuffer;
    const int hits = distance > minMoveDistance ? Physics::Cast(*Object().Get<Collider>(), move.Normalized(),
                                                                distance + shellRadius, mask, hitBuffer)
                                                : 0;
    for (const Hit& hit : std::span(hitBuffer).first(size_t(hits))) {
        Vec2 normal = hit.normal;
        if (normal.y > minGroundNormalY) {
            doubleJump = 0;
            grounded = true;
            if (yMovement) {
                groundNormal = normal;
                // Taking out the sideways part keeps a landing on a slope from pushing him along
                // it.
                normal.x = 0;
            }
        }
        // Only a negative product, which is motion into the surface, is removed; motion away from
        // it stays.
        velocity -= normal * std::min(0.f, Dot(velocity, normal));
        distance = std::min(distance, hit.distance - shellRadius);
    }
    SetPosition(Position() + move.Normalized() * distance);
}
