/*
 * Flies at a constant velocity set on enabling, while Update spins it and switches it off once it
 * passes its target.
 */
#include "enemies/land/missiles/BulletKong.h"

#include "core/sound/SoundManager.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr float kRange = 15;
constexpr float kDegreesPerUnit = 200;

}  // namespace

void BulletKong::Get(bool check) {
    direction = check;
    target = Position().x + kRange * Heading();
}

SoundClip BulletKong::BreakSound() const {
    return bossRooster ? &SoundManager::bulletRoosterCollision : &SoundManager::BulletKongCollision;
}

void BulletKong::OnStomped() {
    Hero().AddJump(1);
}

void BulletKong::OnEnable() {
    Missile::OnEnable();
    Object().Get<Body>()->SetVelocity({speed * Heading(), 0});
}

void BulletKong::Update() {
    Spin(speed * kDegreesPerUnit);
    // The heading lets one test serve both ways: thrown left with a target of -5, at -6 it gives 1
    // and vanishes.
    if ((Position().x - target) * Heading() > 0) SetActive(false);
}
