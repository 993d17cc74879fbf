/*
 * Flies at a target fixed at take-off and switches itself off on reaching it. A stomp sets a new
 * target below and ahead, so the same flight code carries the dive, while a flung body takes the
 * base class's fade instead.
 */
#include "enemies/land/creatures/BroomStick.h"

#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr float kFlight = 30;
// Stomped, it tips forward and dives.
constexpr float kDiveDepth = 10, kDiveSpeed = 10;
constexpr float kTilt = 45, kTiltSpeed = 100;

}  // namespace

void BroomStick::Revive() {
    Enemy::Revive();
    Object().SetLocalRotation(0);
    effect->SetActive(false);
    col->SetEnabled(true);
}

void BroomStick::OnDetection() {
    Enemy::OnDetection();
    // With the zone off, no second detection can aim the flight anew.
    col->SetEnabled(false);
    Face(HeroOnRight());
    target = pos + Vec2{kFlight * Heading(), 0};
    effect->SetActive(true);
}

void BroomStick::Act() {
    FlyToTarget(speed);
}

void BroomStick::ActDead() {
    if (bounce) return Enemy::ActDead();
    Object().SetLocalRotation(
        MoveTowards(Object().LocalRotation(), -kTilt * Heading(), kTiltSpeed * GameController::deltaTime));
    FlyToTarget(kDiveSpeed);
}

void BroomStick::FlyToTarget(float pace) {
    MoveTo(MoveTowards(pos, target, pace * GameController::deltaTime));
    if (pos == target) SetActive(false);
}

// The debounce holds off a stomp only: its body answers every contact.
void BroomStick::BodyCollision(Collider& other) {
    // With check at 0 the base accepts the contact even during a debounce. Adding the old value
    // back keeps stomps blocked: 1 before and 1 from this contact make 2, and the countdown clears
    // either.
    const int before = std::exchange(check, 0);
    Enemy::BodyCollision(other);
    check += before;
}

void BroomStick::WakeIfWaiting() {
    if (!enter) OnDetection();
}

void BroomStick::OnShot() {
    WakeIfWaiting();
    Enemy::OnShot();
}

void BroomStick::OnTouched() {
    if (Hero().Invincible()) WakeIfWaiting();
    Enemy::OnTouched();
}

void BroomStick::OnStomped() {
    // Waking comes before the death because it turns the broom towards the hero, and the dive
    // follows that heading.
    WakeIfWaiting();
    PlaySound(&SoundManager::EnemyDie);
    Kill();
    sklanm->ClearTracks();
    // Ten units ahead and ten down is a path of about 14.1 units, or 1.4 s at kDiveSpeed.
    target = pos + Vec2{Heading(), -1} * kDiveDepth;
}
