// How the hero throws, is hit, stunned and blown about, and what pickups give him.
#include "core/kit/YielderScript.h"
#include "core/level/GameController.h"
#include "core/level/LevelEvents.h"
#include "core/level/UIController.h"
#include "core/pools/ObjectPoolerManager.h"
#include "core/progress/AchievementsDictionary.h"
#include "core/progress/DataPlayer.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "player/hero/BulletPlayer.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr int kThrowTrack = 1;
constexpr float kUntouchableTime = 1.5f, kKnockbackTime = 0.5f, kStunTime = 2;
constexpr int kHurtFlashes = 7;
constexpr Color colorBeAttack1{1, 1, 1, 0.5f}, colorBeAttack2{1, 0.25f, 0, 0.5f};

}  // namespace

// The first press throws at once. A press during the cooldown only sets the held flag, which
// CoolDownAttack reads when the delay is over, so tapping fast does not beat the throwing rate.
void PlayerPlatformerController::AttackDown() {
    if (dead || beAttack) return;
    if (!std::exchange(attacked, true)) Attack();
    btnattack = true;
}

void PlayerPlatformerController::CoolDownAttack() {
    // The timer counts only while an attack is running, since the first test ends the condition
    // early.
    if (!attacked || (cooldownAttack -= GameController::deltaTime) > 0) return;
    if (btnattack) {
        // With no boomerangs left, Attack returns without a new cooldown, so holding the button
        // tries again at every tick and throws as soon as a pickup brings one.
        Attack();
    } else {
        attacked = false;
    }
}

// Starts only the animation, on a track of its own so that the running or swimming loop goes on
// beneath. The boomerang itself is made and counted in Throw, when the rig sends its attack event.
void PlayerPlatformerController::Attack() {
    if (DataPlayer::bumerang <= 0) return;
    sklanm->PlayOnce(inwater ? attackMixSwim : attackMix, kThrowTrack).SetMix(0);
    sklanm->QueueEmpty(kThrowTrack, 1, delayAttackTime);
    cooldownAttack = delayAttackTime;
}

void PlayerPlatformerController::Throw() {
    const Vec2 paw = sklanm->BonePosition(effectPlace), chest{Position().x, paw.y};
    // Close to a wall the paw can reach into it. The line runs at the paw's height from his
    // middle, and if it meets anything the boomerang starts from there instead.
    const bool pawInWall = bool(Physics::Linecast(chest, paw, mask));
    GameObject& thrown = ObjectPoolerManager::Instance->bumerangPooler->GetPooledObject();
    // Direction and position come before the activation, because OnEnable derives the flight's
    // goal and velocity from them.
    thrown.Get<BulletPlayer>()->direction = facingcheck;
    thrown.SetPosition(pawInWall ? chest : paw);
    thrown.SetActive(true);

    --DataPlayer::bumerang;
    DataPlayer::Set(DataPlayer::Species::bumerang);
    GameController::instance->bumerangText->text = std::to_string(DataPlayer::bumerang);
    if (!GameController::tutorial) RaiseAchievement(Species::ShootBoomerang);
    LevelEvents::SendThrow(GameController::instance->level);
    PlaySound(&SoundManager::PlayerShoot);
}

void PlayerPlatformerController::addDamage(float posX) {
    if (win || dead || beAttack || GameController::instance->Ended()) return;
    // The heart is taken inside the condition, so the tutorial shows the hit but costs no health.
    if (!GameController::tutorial) GameController::instance->InfoHeart(--health);
    PlaySound(&SoundManager::PlayerHit);
    StartRoutine(HurtFlash());
    health <= 0 ? Dead() : Pup(posX);
}

void PlayerPlatformerController::Pup(float posX) {
    if (GameController::endless) GameController::instance->uiController->BeAttack();
    btnattack = walkcheck = false;
    // Must be set before the push below: Move then writes the velocity directly instead of handing
    // over to Run.
    beAttack = true;
    // Stays off for the whole untouchable time, longer than the knockback; CoolDownKnockback
    // switches it on again.
    col->SetEnabled(false);
    checkBeAttackPositionY = Position().y;
    rigidbody->SetVelocity({});
    cooldownBeAttack = kUntouchableTime;

    const float x = Position().x;
    // An equal x is how JumpOnAnim reports the landing after a cyclone. That hit has no side to
    // come from, so he is not pushed. Otherwise an equal x picks a side at random.
    if (posX == x && cyclonecheck && !inwater) {
        cyclonecheck = false;
    } else {
        const bool rightwards = posX == x ? Random::Play().Range(0, 2) == 0 : posX < x;
        // Move halves the pace in water, so both cases give the same push: at a move speed of 7, 7
        // * 0.5 on land and 7 * 1 * 0.5 in water, 3.5 each.
        Move((rightwards ? 1.f : -1.f) * (inwater ? 1 : 0.5f));
    }
    sklanm->PlayOnce(inwater && !grounded ? hitSwim : hit)
        .OnComplete({this, &PlayerPlatformerController::LoopAfterHit});
}

void PlayerPlatformerController::LoopAfterHit() {
    sklanm->Loop(grounded ? idle : inwater ? idleSwim : jump);
}

// One timer serves two stages. It starts at 1.5; at 1.0 the knockback ends and he can be steered
// again, and at 0 his body collider returns, unless the level has ended by then.
void PlayerPlatformerController::CoolDownKnockback() {
    if (cooldownBeAttack <= 0) return;
    cooldownBeAttack -= Time::kStep;
    if (beAttack && cooldownBeAttack <= kUntouchableTime - kKnockbackTime) {
        beAttack = false;
        // A cyclone's landing that fell into the knockback went unnoticed.
        if (grounded && std::exchange(cyclonecheck, false)) foot->SetEnabled(true);
        LoopAfterHit();
        GameController::endless ? GameController::instance->uiController->ResetSpeed() : Move(0);
        rigidbody->SetVelocity({});
    } else if (cooldownBeAttack <= 0 && !GameController::instance->Ended()) {
        col->SetEnabled(true);
    }
}

// Clears the buff's fill first, so that it does not cover the two hurt colours.
Routine PlayerPlatformerController::HurtFlash() {
    ResetFill();
    for (int i = 0; i < kHurtFlashes; ++i) {
        sklanm->color = colorBeAttack1;
        co_await YielderScript::Block;
        sklanm->color = colorBeAttack2;
        co_await YielderScript::Block;
    }
    sklanm->color = kWhite;
}

void PlayerPlatformerController::Stun() {
    if (dead || beAttack) return;
    // A further stun restarts the full time, but not the sound or the animation.
    timestun = kStunTime;
    if (stuncheck) return;
    PlaySound(&SoundManager::PlayerStun);
    // Has to come before the flag, since Run leaves the velocity alone once he is stunned.
    Move(0);
    stuncheck = true;
    sklanm->Loop(stun);
}

void PlayerPlatformerController::CoolDownStun() {
    if (!stuncheck || (timestun -= GameController::deltaTime) > 0) return;
    sklanm->Loop(idle);
    stuncheck = false;
}

// The bounce uses up both jumps, and the feet are off so that he stomps nothing on the way down.
// The flag also blocks steering until JumpOnAnim turns the landing into a hit.
void PlayerPlatformerController::Cyclone() {
    if (cyclonecheck) return;
    AddJump(2);
    foot->SetEnabled(false);
    cyclonecheck = true;
}

void PlayerPlatformerController::addHealth() {
    if (health < kFullHealth) GameController::instance->InfoHeart(++health);
}

void PlayerPlatformerController::addAlive() {
    ++DataPlayer::alive;
    DataPlayer::Set(DataPlayer::Species::alive);
    GameController::instance->InfoAlive(DataPlayer::alive);
}

void PlayerPlatformerController::addBumerang(int get) {
    DataPlayer::bumerang += get;
    if (!GameController::tutorial) DataPlayer::Set(DataPlayer::Species::bumerang);
    GameController::instance->addBumerang(DataPlayer::bumerang);
}
