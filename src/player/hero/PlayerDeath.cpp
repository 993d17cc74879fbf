// How the hero dies, and how he comes back.
#include "core/kit/YielderScript.h"
#include "core/level/GameController.h"
#include "core/level/LevelEvents.h"
#include "core/level/UIController.h"
#include "core/pools/ObjectPoolerManager.h"
#include "core/progress/DataPlayer.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "player/hero/PlayerPlatformerController.h"
#include "player/traps/Death.h"

namespace {

constexpr float kHopOverGround = 50, kHopOverPit = 75;
/// A boss that stands nearer than this to the respawn point moves it right by the second length.
constexpr float kBossClearance = 3, kBossDetour = 10;
constexpr float kShadowFade = 0.5f;

}  // namespace

void PlayerPlatformerController::DeadFull() {
    // Whoever has reached a gate is through it, even if he tumbles off its ledge as he fades.
    const bool leaving = win && wavestatus != WaveStatus::WalkingIn;
    if (leaving || GameController::instance->Ended()) return;
    // Walking into a wave, he would go on walking dead, and never be seen to land.
    if (win) StopWalking();
    health = 0;
    GameController::instance->DeadHeart();
    StartRoutine(HurtFlash());
    Dead();
}

// Starts the death, which goes on in steps: a hop, then a landing or a fall out of view, then
// DecideEnd, which respawns him or ends the game. He counts as dead until SetTransform has
// finished.
void PlayerPlatformerController::Dead() {
    GameController& level = *GameController::instance;
    if (GameController::endless) level.death->CheckStatus(Death::State::win);
    // Keeps the hop's first moments from being taken for a landing; CheckDeadLanding sets it
    // later.
    deadGroundCheck = false;
    PlaySound(&SoundManager::PlayerDie);
    SetBool(true);
    if (GameController::countdown) level.StopCountdown();
    level.ShakeOnce();
    level.SwitchUnlessEnded(GameController::State::wait);
    PayLife();
    // After SetBool, because OutWater switches feet and head by the dead flag and would otherwise
    // turn them on. It also restores full gravity for the fall.
    if (GameController::inWater) OutWater();
    LevelEvents::SendDeath(level.level, Position().x, Position().y);

    // Starts a little above his position, so that ground level with it is still found. No ground
    // within 5 units below counts as a pit and gets the higher hop.
    const Hit ground = Physics::Linecast(Position() + Vec2{0, 0.2f}, Position() - Vec2{0, 5}, mask);
    positionDead = ground ? std::optional(ground.point) : std::nullopt;
    Launch(ground ? kHopOverGround : kHopOverPit);
    sklanm->Loop(fall);
    // Detached from him, the camera's target stays where he died instead of following the hop.
    transformDead->SetParent(Object().Parent());
    // The delay gives him time to leave the ground he died on.
    Invoke(0.1f, {this, &PlayerPlatformerController::CheckDeadLanding});
}

void PlayerPlatformerController::SetBool(bool check) {
    dead = check;
    // The flag is set first because it decides here: all three go off at a death and come back at
    // a respawn, unless the level has ended.
    for (const Ref<Collider>& part : {col, foot, head})
        part->SetEnabled(!dead && !GameController::instance->Ended());
    DropBuffs();
    if (dead) {
        btnattack = attacked = false;
    } else {
        // Nothing that befell him in his last life carries over.
        cyclonecheck = walkcheck = stuncheck = beAttack = false;
    }
}

void PlayerPlatformerController::PayLife() {
    // Checked before the life is taken: with 1 left he pays it, has 0 and still respawns; the next
    // death finds 0 and is the last.
    gameOver = DataPlayer::alive <= 0;
    if (gameOver) return;
    --DataPlayer::alive;
    DataPlayer::Set(DataPlayer::Species::alive);
    GameController::instance->InfoAlive(DataPlayer::alive);
}

// If he is still on the ground, the hop did not lift him and the death ends here. Otherwise the
// flag lets the later checks look for a landing or for his leaving the view.
void PlayerPlatformerController::CheckDeadLanding() {
    if (grounded) {
        StartRoutine(GroundDead());
    } else {
        deadGroundCheck = true;
        ticksHeld = 0;
    }
}

void PlayerPlatformerController::OnBecameInvisible() {
    if (dead && deadGroundCheck) FallDead();
}

void PlayerPlatformerController::StopFalling() {
    // Several checks wait on this flag, in FixedUpdate, JumpOnAnim and OnBecameInvisible. Clearing
    // it first lets just one of them end the death.
    deadGroundCheck = false;
    rigidbody->SetVelocity({});
    // He hangs still from here until SetTransform gives the gravity back.
    rigidbody->SetGravityScale(0);
}

Routine PlayerPlatformerController::GroundDead() {
    StopFalling();
    // On a platform he has ridden on since the death, and stays with it.
    if (positionDead && !Object().Parent()) SetPosition(*positionDead);
    co_await sklanm->PlayOnce(die);
    co_await YielderScript::Wait05;
    DecideEnd();
}

void PlayerPlatformerController::FallDead() {
    StopFalling();
    DecideEnd();
}

// Reached once he has landed or fallen from view. The choice was made by PayLife when he died, so
// lives gained since do not change it.
void PlayerPlatformerController::DecideEnd() {
    if (!gameOver) {
        StartRoutine(SetTransform());
    } else if (GameController::checkPointFinish) {
        GameController::instance->GameFail();
    } else {
        GameController::instance->GameOver();
    }
}

// Takes no life, and clears the flag left by the last death.
void PlayerPlatformerController::Revival() {
    gameOver = false;
    StartRoutine(SetTransform());
}

// Respawns him in timed steps: hide him, move him with the camera and the enemies, show him, and
// only then make him alive. As he stays dead until near the end, the controls are refused and his
// colliders stay off meanwhile.
Routine PlayerPlatformerController::SetTransform() {
    GameController& level = *GameController::instance;
    sklanm->SetEnabled(false);
    sklanm->Loop(idle);
    if (GameController::shadow) {
        level.uiController->ResetCamera();
        ShadowHide();
    }
    co_await YielderScript::Wait05;

    health = kFullHealth;
    level.ResetHeart();
    PlaceAtCheckPoint();
    if (GameController::countdown) level.ResetCountdownTime();
    level.uiController->ResetCamera();
    SetCamera();
    level.RevivalEnemy();
    co_await YielderScript::Wait1;

    // Only now, so that he does not drop from the checkpoint while hidden.
    rigidbody->SetGravityScale(gravity);
    sklanm->SetEnabled(true);
    if (GameController::shadow) ShadowShow();
    co_await YielderScript::Wait05;

    SetBool(false);
    // After SetBool, which has just switched feet and head on; in water both must be off.
    if (GameController::inWater) InWater();
    // An endless run goes on when its wall has arrived again.
    if (GameController::endless) co_return;
    level.SwitchUnlessEnded(GameController::State::play);
    level.uiController->ResetSpeed();
}

void PlayerPlatformerController::PlaceAtCheckPoint() {
    const GameController& level = *GameController::instance;
    Vec2 place = level.checkPoint;
    // With the checkpoint at x 100, a boss at 102 is 2 away and moves him to 110; one at 104
    // leaves him at 100.
    if (GameController::boss && bossTransform &&
        std::abs(bossTransform->Position().x - place.x) < kBossClearance)
        place.x += kBossDetour;
    // Still attached to a platform, he would be carried along by it from the checkpoint.
    Object().SetParent(nullptr);
    SetPosition(place);
    if (GameController::endless) {
        level.death->ResetTransform();
        level.death->CheckStatus(Death::State::idle);
    }
    Face(defaultFace);
    // The effect copies his scale, so he must have been turned by Face before this.
    ObjectPoolerManager::Instance->effectSpawnPooler->Spawn(place).SetLocalScale(Object().LocalScale());
    PlaySound(&SoundManager::EffectSpawnPlayer);
}

// Undoes the detaching at the death: the camera's target hangs on him again, at the offset stored
// in Start.
void PlayerPlatformerController::SetCamera() {
    transformDead->SetParent(&Object());
    transformDead->SetLocalPosition(defaultPositionDead);
}

void PlayerPlatformerController::ShadowShow() {
    // A fade still running would pull at the same alpha as the new one.
    Tweens::Kill(*shadow);
    shadow->color = kWhite.WithAlpha(0);
    shadow->SetActive(true);
    Tweens::Fade(*shadow, 1, kShadowFade);
}

void PlayerPlatformerController::ShadowHide() {
    Tweens::Kill(*shadow);
    shadow->color = kWhite;
    // The veil stays active until it is fully clear, or it would vanish at once instead of fading.
    Tweens::Fade(*shadow, 0, kShadowFade).OnComplete({this, [this] { shadow->SetActive(false); }});
}
