/*
 * Splits a stomp into a drop, run tick by tick in ActDead, and a squash, run as a routine on
 * landing.
 */
#include "enemies/land/creatures/DroppingEnemy.h"

#include "core/kit/YielderScript.h"
#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"

namespace {

constexpr float kLongestDrop = 10;

}  // namespace

void DroppingEnemy::Revive() {
    Enemy::Revive();
    statusDead = Drop::None;
}

void DroppingEnemy::OnStomped() {
    Kill();
    sklanm->ClearTracks();
    CountKill();
    const Hit below = CastDown(pos, 0, kLongestDrop);
    // From y = 6 with ground at 4 it falls 2 units; with no ground in reach it falls to -4 and
    // vanishes without a squash.
    targetDead = below ? below.point.y : pos.y - kLongestDrop;
    statusDead = below ? Drop::OntoGround : Drop::IntoNothing;
}

void DroppingEnemy::ActDead() {
    if (statusDead == Drop::None) return Enemy::ActDead();
    MoveTo({pos.x, MoveTowards(pos.y, targetDead, speedDead * GameController::deltaTime)});
    if (pos.y > targetDead) return;
    // Resetting the status here makes the landing happen once; later ticks go to the base class.
    if (std::exchange(statusDead, Drop::None) == Drop::IntoNothing) return SetActive(false);
    StartRoutine(AnimDeadJump());
}

Routine DroppingEnemy::AnimDeadJump() {
    PlaySound(&SoundManager::EnemyDie);
    sklanm->PlayOnce(die);
    co_await YielderScript::Wait05;
    SetActive(false);
}
