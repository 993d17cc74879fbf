/*
 * Puts hit points between a blow and the walker's own death. A shot or a stomp goes through
 * Survives, which either stuns it or lets the Walker handler finish it. Act runs Fight outside a
 * stun and Recover once as it ends.
 */
#include "enemies/land/throwers/ToughWalker.h"

#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"

namespace {

constexpr float kShotStun = 0.3f;

}  // namespace

void ToughWalker::Place() {
    Walker::Place();
    SetHealth(maxHealth);
}

void ToughWalker::Revive() {
    Walker::Revive();
    beAttacked = false;
    SetHealth(maxHealth);
    slideHealth->SetActive(false);
}

void ToughWalker::Act() {
    if (!beAttacked) {
        Fight();
    } else if ((timeBeAttacked -= GameController::deltaTime) <= 0) {
        beAttacked = false;
        Recover();
    }
    // The bar's time runs on during a stun too.
    if (slideHealth->ActiveSelf() && (timeSlideHealth -= GameController::deltaTime) <= 0)
        slideHealth->SetActive(false);
}

void ToughWalker::OnShot() {
    if (!Survives(kShotStun)) Walker::OnShot();
}

void ToughWalker::OnStomped() {
    if (!Survives(stompStun)) Walker::OnStomped();
}

bool ToughWalker::Survives(float stun) {
    SetHealth(health - 1);
    slideHealth->SetActive(true);
    if (health <= 0) return false;
    PlaySound(hitSound);
    sklanm->PlayOnce(hit);
    beAttacked = true;
    // A hit during a stun restarts it and does not add to it: with 0.1 left, a shot makes it 0.3.
    timeBeAttacked = stun;
    timeSlideHealth = timeSlideHide;
    return true;
}

void ToughWalker::DeadGun(bool fromRight) {
    // The test keeps health from going below 0 when the last point has already been taken.
    if (health > 0) SetHealth(health - 1);
    Walker::DeadGun(fromRight);
}

Routine ToughWalker::DeadJump() {
    PlaySound(&SoundManager::EnemyDie);
    Kill();
    CountKill();
    co_await sklanm->PlayOnce(die);
    SetActive(false);
}

// The bar is mirrored with it, and so stays the right way round.
void ToughWalker::Face(bool right) {
    Walker::Face(right);
    slideHealth->SetLocalScale(Object().LocalScale());
}

void ToughWalker::SetHealth(float value) {
    health = value;
    // With 3 of 4 points left the bar is 0.75 full. `maxHealth` divides here, so it must not be 0.
    slideFill->fillAmount = health / maxHealth;
}
