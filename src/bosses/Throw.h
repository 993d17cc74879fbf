// The arc of the wolf's leaps and the boar's throws.
#pragma once

#include "enemies/land/Lob.h"

/// The body passes through `target` after one second. With the target straight above or below, it just drops.
inline void Throw(Body& body, Vec2 target, float gravity) {
    Lob(body, target, gravity);
    if (target.x == body.Position().x) body.SetVelocity({});
}
