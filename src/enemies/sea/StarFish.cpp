/*
 * Attack closes the zone and, with a clear line to the hero, starts a lunge that Act glides to its
 * end. Only then does the cooldown run down, after which Act opens the zone again.
 */
#include "enemies/sea/StarFish.h"

#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"

namespace {

constexpr float kRestingSpin = 0.5f;
constexpr float kSlowingDistance = 0.2f, kArrivalDistance = 0.05f;

}  // namespace

void StarFish::Place() {
    SeaEnemy::Place();
    sklanm->SetTimeScale(kRestingSpin);
}

void StarFish::Revive() {
    SeaEnemy::Revive();
    sklanm->SetTimeScale(kRestingSpin);
}

void StarFish::Attack() {
    PlaySound(&SoundManager::starFishMove);
    box->SetEnabled(false);
    timer = cooldown;
    // The aim is fixed here, so the hero can step out of the lunge's way.
    target = AimPoint();
    // The zone is closed and the timer set by now, so a blocked view costs a full cooldown too.
    if (Physics::Linecast(pos, target, mask)) return;
    sklanm->SetTimeScale(1);
    action = true;
}

void StarFish::Act() {
    if (action) {
        const float left = Glide(target, speed);
        if (left < kSlowingDistance) sklanm->SetTimeScale(kRestingSpin);
        action = left >= kArrivalDistance;
    } else if (!box->Enabled() && (timer -= GameController::deltaTime) <= 0) {
        box->SetEnabled(true);
    }
}

void StarFish::BodyCollision(Collider& other) {
    if (other.HasTag(DataString::PLAYER)) SeaEnemy::BodyCollision(other);
}
