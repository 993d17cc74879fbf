/*
 * OnEnable reads both markers afresh and lays the chain between them, then Step shuttles `pos` for
 * Show to apply.
 */
#include "player/platforms/PlatformAuto.h"

#include "player/platforms/Chain.h"

void PlatformAuto::OnEnable() {
    Carrier::OnEnable();
    pos = Position();
    origin = originTransform->Position();
    target = targetTransform->Position();
    Chain::Lay(origin, target);
}

void PlatformAuto::Step(float dt) {
    const Vec2 goal = direction ? origin : target;
    pos = MoveTowards(pos, goal, speed * dt);
    // The exact comparison relies on MoveTowards landing on the goal instead of overshooting it.
    if (pos == goal) direction = !direction;
}
