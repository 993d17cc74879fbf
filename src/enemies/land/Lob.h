// The arc of a hop or a throw.
#pragma once

#include "engine/physics/Physics.h"

/// Launches the body so that it passes through `target` one second later, however far that is.
inline void Lob(Body& body, Vec2 target, float gravityScale) {
    body.SetGravityScale(gravityScale);
    body.SetVelocity(target - body.Position() - Physics::kGravity * (gravityScale / 2));
}
