// Moves its object by velocity, gravity and forces; the object's solid colliders stop it.
#pragma once

#include "engine/scene/Component.h"

/// It never turns and has no friction. Setting the object's position, or moving its parent, carries it.
class Body : public Component {
public:
    explicit Body(float gravityScale = 0, float mass = 1);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float GravityScale() const;
    void SetGravityScale(float scale);
    /// Acts during the next physics step only.
    void AddForce(Vec2 force);
};
