/*
 * Flies a pooled shot in a straight line while its icon spins, until it has covered its range or
 * touches ground or an enemy. Enabling it works out the goal and the velocity afresh, so position
 * and direction must be set before it is activated.
 */
#include "player/hero/BulletPlayer.h"

#include "core/DataString.h"
#include "core/pools/ObjectPoolerManager.h"
#include "core/sound/SoundManager.h"

namespace {

constexpr float kRange = 12;
constexpr float kDegreesPerUnit = 200;

}  // namespace

void BulletPlayer::OnEnable() {
    for (const Ref<ParticleSystem>& trail : par) trail->Play();
    col->SetEnabled(true);
    target = Position().x + kRange * Sign();
    rigid->SetVelocity({speed * Sign(), 0});
}

void BulletPlayer::Update() {
    // The sign lets one test serve both ways: thrown left from x 10, the target is -2, and at -3
    // the product is 1, so it is switched off.
    if ((Position().x - target) * Sign() > 0) SetActive(false);
    icon->SetLocalRotation(
        std::fmod(icon->LocalRotation() - Sign() * speed * kDegreesPerUnit * Time::Delta(), 360.f));
}

void BulletPlayer::OnTriggerEnter(Collider& other) {
    const bool enemy = other.HasTag(DataString::Enemy);
    if (!enemy && !other.HasTag(DataString::Ground)) return;
    ObjectPoolerManager::Instance->effectBumerangPooler->Spawn(Position() + Vec2{0.1f, 0});
    SetActive(false);
    PlaySound(enemy ? &SoundManager::BoomerangHitEnemy : &SoundManager::BoomerangHitGround);
}
