/*
 * Runs a cycle of ready, throwing and cooling down. Attack2 fixes the aim and plays the throw,
 * Release launches a missile at that aim on the animation's event, and Recover starts the
 * cooldown. It walks and turns only outside a throw.
 */
#include "enemies/land/throwers/Pig.h"

#include "core/level/GameController.h"
#include "core/pools/ObjectPoolerManager.h"
#include "core/sound/SoundManager.h"
#include "enemies/land/missiles/BulletPig.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

/// Ground further than this below the hero is not aimed at; he himself is.
constexpr float kAimDepth = 2;
/// Anything nearer gets a roll.
constexpr float kShortestArc = 3;

}  // namespace

Pig::Pig() {
    hitSound = &SoundManager::PigHit;
}

void Pig::Revive() {
    Thrower::Revive();
    attacked = Throwing::Ready;
}

void Pig::Fight() {
    // The footing is tested first, so that it can still fall in the middle of a throw.
    if (KeepFooting() && attacked != Throwing::UnderWay) {
        if (playercheck && attacked == Throwing::Ready) {
            Attack2();
        } else if (!StepAhead(playercheck ? kChaseProbe : kWalkProbe, speed)) {
            Face(!direction);
        }
    }
    if (Hero().dead) playercheck = false;
    if (attacked == Throwing::CoolingDown && (timer -= GameController::deltaTime) <= 0)
        attacked = Throwing::Ready;
}

void Pig::Attack2() {
    FaceHero();
    attacked = Throwing::UnderWay;
    // A hero 1.5 above the ground draws the throw to the ground below him; at 3 above, it goes to
    // him.
    const Hit under = CastDown(Hero().Position(), 0.2f, kAimDepth);
    playerPos = under ? under.point : Hero().Position();
    sklanm->PlayOnce(attack).OnComplete({this, &Pig::Recover});
}

void Pig::Release(Vec2 hand) {
    PlaySound(&SoundManager::PigAttack);
    GameObject& bullet = ObjectPoolerManager::Instance->bulletPigPooler->GetPooledObject();
    bullet.SetPosition(hand);
    const auto flight =
        Distance(hand, playerPos) < kShortestArc ? BulletPig::Flight::Roll : BulletPig::Flight::Arc;
    // This must precede switching on, when the missile reads its flight, direction and aim to
    // launch itself.
    bullet.Get<BulletPig>()->Info(sort, flight, direction, playerPos);
    bullet.SetActive(true);
}

// A full cooldown follows a throw and a stun alike.
void Pig::Recover() {
    sklanm->Loop(walk);
    attacked = Throwing::CoolingDown;
    timer = cooldown;
}

void Pig::OnBumped(const Collider& other) {
    // Release passes on the direction, so a turn in mid-throw would send a roll the wrong way.
    if (attacked != Throwing::UnderWay) TurnIfAhead(other);
}
