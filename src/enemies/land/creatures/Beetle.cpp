#include "enemies/land/creatures/Beetle.h"

#include "core/level/GameController.h"

void Beetle::Revive() {
    Patroller::Revive();
    resting = false;
}

void Beetle::Act() {
    if (!resting) {
        resting = Advance();
        timer = timeDelay;
    } else if ((timer -= GameController::deltaTime) <= 0) {
        resting = false;
        Face(!direction);
    }
}

// Unlike the others, it passes an enemy that it meets, and rounds on one that comes from behind.
void Beetle::OnBumped(const Collider& other) {
    if (!resting && (other.Position().x - pos.x) * Heading() < 0) Face(!direction);
}
