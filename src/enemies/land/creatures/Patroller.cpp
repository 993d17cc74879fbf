/*
 * Fixes the two ends of the patrol once, at placing, and leaves it to the kinds to decide what
 * happens when Advance reports an end.
 */
#include "enemies/land/creatures/Patroller.h"

#include "core/level/GameController.h"

void Patroller::Place() {
    Enemy::Place();
    const float marker = targetTransform->Position().x;
    // Start 5 and marker 2 give a patrol from 2 to 5 that sets out to the left.
    left = std::min(marker, pos.x);
    right = std::max(marker, pos.x);
    defaultDirection = marker >= pos.x;
    Face(defaultDirection);
}

void Patroller::Revive() {
    DroppingEnemy::Revive();
    Face(defaultDirection);
}

bool Patroller::Advance() {
    const float end = direction ? right : left;
    MoveTo({MoveTowards(pos.x, end, speed * GameController::deltaTime), pos.y});
    return pos.x == end;
}
