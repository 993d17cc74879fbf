/*
 * Switches between a plain walk and a chase, by whether the hero is in the sensor. In the chase a
 * timer starts the throw animation on a track of its own, so the legs keep moving, and the
 * animation's event brings about Release. A stun ends in Recover, which puts the loop back and
 * arms the timer afresh.
 */
#include "enemies/land/throwers/Kong.h"

#include "core/pools/ObjectPoolerManager.h"
#include "core/sound/SoundManager.h"
#include "enemies/land/missiles/BulletKong.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

/// The throw is played over the walk, and then blends out.
constexpr int kThrowTrack = 1;
constexpr float kThrowTime = 0.7f, kThrowBlendOut = 1;

}  // namespace

Kong::Kong() {
    kills = {Species::KillMonkey};
    hitSound = &SoundManager::KongHit;
    stompStun = 0.5f;
}

void Kong::Revive() {
    Thrower::Revive();
    timer.Disarm();
}

void Kong::Fight() {
    if (playercheck) return AttackMove();
    MoveNormal();
    Stand(false);
}

void Kong::AttackMove() {
    FaceHero();
    // StepAhead also does the walking, so it stands just when it could not move. During a fall the
    // pose is left alone.
    if (KeepFooting()) Stand(!StepAhead(kChaseProbe, speed));
    if (Hero().dead) {
        timer.Disarm();
        playercheck = false;
    } else if (timer.Due(cooldown)) {
        Attack();
    }
}

void Kong::Stand(bool standing) {
    // The loop is started only on a change, or it would restart at every tick.
    if (std::exchange(idlecheck, standing) != standing) sklanm->Loop(standing ? idle : walk);
}

void Kong::Attack() const {
    sklanm->PlayOnce(attack, kThrowTrack).SetMix(0);
    sklanm->QueueEmpty(kThrowTrack, kThrowBlendOut, kThrowTime);
}

void Kong::Release(Vec2 hand) {
    PlaySound(&SoundManager::KongAttack);
    GameObject& bullet = ObjectPoolerManager::Instance->bulletKongPooler->GetPooledObject();
    bullet.SetPosition(hand);
    bullet.Get<BulletKong>()->Get(direction);
    bullet.SetActive(true);
}

void Kong::Recover() {
    sklanm->Loop(idlecheck ? idle : walk);
    timer.Arm(cooldown);
}

void Kong::ActDead() {
    Thrower::ActDead();
    CountDownDebounce();
}

void Kong::OnBumped(const Collider& other) {
    // In a chase FaceHero decides the direction, so a bump must not turn it.
    if (check == 0 && !playercheck) TurnIfAhead(other);
}
