/*
 * Moves the bodies first and examines the trigger pairs afterwards, so that contacts reflect where
 * things stand at the end of the step.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Physics.h"

void PhysicsWorld::Tick() {
    moving.ForEach([this](Body& body) { Move(body); });
    pairs.Step(colliders);
}

void PhysicsWorld::Move(Body& body) {
    // The new velocity already drives this step's shift. Taking the force out with the exchange
    // makes it act once.
    body.velocity +=
        (Physics::kGravity * body.gravityScale + std::exchange(body.force, {}) / body.mass) * Time::kStep;
    SolidSolver::Motion motion{body.velocity * Time::kStep, body.velocity};
    if (body.solid && body.solid->Live()) motion = solver.Move(*body.solid, body.velocity, colliders);
    body.velocity = motion.velocity;

    // As a local shift, so that standing still on a turning parent gathers no rounding.
    GameObject& object = body.Object();
    const Vec2 shift =
        object.Parent() ? object.Parent()->World().Inverse().Direction(motion.shift) : motion.shift;
    object.SetLocalPosition(object.LocalPosition() + shift);
    // A body that was stopped and has no gravity leaves the list here.
    body.RefreshMoving();
}
