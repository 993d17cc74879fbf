// A frog that makes a few hops of one length, turns, and hops back. Once started it never sleeps.
#pragma once

#include "enemies/Enemy.h"

class Gerogero : public Enemy {
public:
    int SoLanNhay = 1;                ///< Hops before it turns.
    float waittime = 0;               ///< Seconds before each hop.
    Ref<GameObject> targetTransform;  ///< A child, one hop ahead, so that it turns with the frog.
    Animation idle2 = "idle2", jump = "jump", landing = "landing";

    Gerogero() { kills = {Species::KillFrog}; }

private:
    void Place() override;
    void Revive() override;
    void OnDetection() override;
    void ExitDetection() override { sklanm->SetEnabled(false); }
    void Act() override;
    void Kill() override;
    void OnStomped() override;
    Routine DeadJump() override;

    Routine Jumping();
    Routine EndJump();

    Vec2 target;
    float gravityScale = 1;  // Of every hop: a long one is also higher.
    float minY = 0;          // Crossing this upwards is the take-off, and downwards the landing.
    int status = 0;          // Hops left before the turn.
    bool action = false;     // Hopping.
    bool airborne = false;
};
