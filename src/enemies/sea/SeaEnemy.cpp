/*
 * Turns a living hero's contact with the optional box into Attack and a newly registered waking
 * into Begin, and lends the derived enemies their movement and aiming helpers.
 */
#include "enemies/sea/SeaEnemy.h"

#include "core/level/GameController.h"
#include "player/hero/PlayerPlatformerController.h"

void SeaEnemy::Place() {
    Enemy::Place();
    if (!box) return;
    box->Object().Get<CollisionScript>()->OnCollision = {
        this, [this](Collider& other) {
            if (other.HasTag(DataString::PLAYER) && !Hero().dead && !dead) Attack();
        }};
}

void SeaEnemy::Revive() {
    Enemy::Revive();
    if (box) box->SetEnabled(true);
}

void SeaEnemy::OnDetection() {
    SetAwake(true);
    if (Register()) Begin();
}

void SeaEnemy::Kill() {
    Enemy::Kill();
    // A routine left running could start the next move of a dead enemy.
    StopAllRoutines();
    if (box) box->SetEnabled(false);
}

float SeaEnemy::Glide(Vec2 target, float rate) {
    // At rate 2 and a frame of 0.1 s, 5 units become 4. The steps shrink with the distance, so
    // callers wait for a small remainder; the clamp stops a long frame from overshooting.
    MoveTo(Lerp(pos, target, Clamp01(rate * GameController::deltaTime)));
    return Distance(pos, target);
}

void SeaEnemy::FaceTowards(float x) {
    if (x != pos.x) Face(x > pos.x);
}

Vec2 SeaEnemy::AimPoint() {
    return Hero().Position() + Vec2{0, 0.5f};
}
