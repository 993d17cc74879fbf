// Moves its object by velocity, gravity and forces; the object's solid collider stops it at obstacles.
#pragma once

#include "engine/scene/Component.h"

/// It never turns and has no friction. Setting the object's position, or moving its parent, carries it.
class Body : public Component {
public:
    explicit Body(float gravityScale = 0, float mass = 1) : gravityScale(gravityScale), mass(mass) {}

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 velocity);
    float Mass() const { return mass; }
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    /// Acts during the next physics step only.
    void AddForce(Vec2 force);

private:
    friend class PhysicsWorld;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Only a body that has a reason to move takes part in the step.
    void RefreshMoving();

    Vec2 velocity, force;
    float gravityScale;
    const float mass;
    Ref<Collider> solid;
    bool moving = false;
};
