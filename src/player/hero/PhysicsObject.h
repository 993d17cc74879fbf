// Base for a body that moves itself by casting its own shape, instead of being pushed about by the physics.
#pragma once

#include "engine/physics/Physics.h"

class PhysicsObject : public Component {
public:
    float minGroundNormalY = 0.35f;  ///< Anything steeper is a wall.
    float gravityModifier = 1;
    LayerMask mask;
    bool grounded = false, inwater = false, dead = false;
    int doubleJump = 0;
    Vec2 velocity;

protected:
    static constexpr float minMoveDistance = 0.001f;
    static constexpr float shellRadius = 0.01f;  ///< The gap that it keeps to whatever it touches.

    /// Every frame: sets `targetVelocity`, and `velocity` for a jump.
    virtual void ComputeVelocity() {}

    Vec2 targetVelocity, groundNormal;
    Vec2 gravitySwim{0, -1.5f};

private:
    void Update() override;
    void FixedUpdate() override;
    void Movement(Vec2 move, bool yMovement);
};
