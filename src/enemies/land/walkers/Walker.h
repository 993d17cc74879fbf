// An enemy that walks by probing the ground ahead, and turns at walls, ledges and other enemies.
#pragma once

#include "enemies/Enemy.h"

/// Placed under a moving platform's object, it rides that platform and turns at its ends.
class Walker : public Enemy {
public:
    float speed = 0;
    bool limited = false;            ///< Patrols between its start and the marker, whatever the ground does.
    Ref<GameObject> targetTranform;  ///< The marker, left of the start.

protected:
    // How far above its feet it looks for a wall.
    static constexpr float kWalkProbe = 0.3f, kChaseProbe = 0.9f;

    void Place() override;
    void Revive() override;
    void Act() override;
    void OnBumped(const Collider& other) override { TurnIfAhead(other); }

    void MoveNormal();
    void MoveLimited();
    void MoveOnPlatform();

    /// Falls when the ground has gone. False while it is not standing.
    bool KeepFooting();
    /// Walks on at that pace; false, without moving, at a wall or a ledge.
    bool StepAhead(float probeHeight, float pace);
    /// The same on a platform; false at its end.
    bool StepOnPlatform(float pace);

    bool ground = true;
    float sink = 0;  ///< How far into the ground it is placed.

private:
    void Fall();
    void Board(GameObject& icon);

    float left = 0, right = 0;  // The ends of a limited patrol.
    float groundY = 0;          // Where a fall ends.
};
