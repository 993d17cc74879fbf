// Moves one solid shape among the obstacles near it, with Box2D's solver.
#pragma once

#include <vector>

#include "engine/base/WorkList.h"
#include "engine/physics/ColliderIndex.h"

/// The Box2D world is filled anew for each move with just what the shape can reach, so the length of a
/// level costs nothing, and obstacles may be moved, turned and switched freely.
class SolidSolver : private b2ContactListener {
public:
    struct Motion {
        Vec2 shift, velocity;
    };

    SolidSolver();

    /// Where one step at that velocity takes the collider, and what is left of the velocity.
    Motion Move(const Collider& mover, Vec2 velocity, ColliderIndex& index);

private:
    b2Body& AddBody(b2BodyType type, const PlacedShape& shape);
    void PreSolve(b2Contact* contact, const b2Manifold* old) override;

    b2World world{{0, 0}};
    WorkList<const Collider*> obstacles;
    Vec2 origin;  // The world is solved around the mover, where floats are at their finest.
};
