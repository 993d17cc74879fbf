/*
 * Start settles the trap into the ground, and each contact with a living hero applies the common
 * damage rule and runs one cycle of closing, waiting and opening.
 */
#include "player/traps/BearTrap.h"

#include "core/DataString.h"
#include "core/kit/YielderScript.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Physics.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr float kSunkBy = 0.1f;

}  // namespace

void BearTrap::Start() {
    const Hit ground = Physics::Linecast(Position() + Vec2{0, 0.5f}, Position() - Vec2{0, 1}, mask);
    // With the trap at height 2 and ground at 1.7, it settles at 1.6. Where the line meets no
    // ground it stays as placed.
    if (ground) SetPosition(ground.point - Vec2{0, kSunkBy});
}

void BearTrap::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(DataString::PLAYER) || Hero().dead) return;
    OnCollision(other);
    StartRoutine(Active());
}

Routine BearTrap::Active() {
    // Off for the whole cycle, so a closed trap neither hurts again nor starts a second cycle.
    col->SetEnabled(false);
    PlaySound(&SoundManager::BearTrapAction);
    co_await sklanm->PlayOnce(active);
    co_await YielderScript::GetTime(cooldown);
    co_await sklanm->PlayOnce(back);
    col->SetEnabled(true);
}
