/*
 * Builds the wolf's skills from shared steps: Leap is a physics throw, Bite a hitbox that is on
 * for one clip, Slam a scripted rise and fall. StopBody has to end a throw before scripted
 * movement takes over. The snowball is switched on by Push and put away at the end of Skill3, or
 * by SnowBallFalse if he dies while it is out.
 */
#include "bosses/BossWolf.h"

#include "bosses/Throw.h"
#include "core/level/GameController.h"
#include "core/pools/ObjectPoolerManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr float kMargin = 1, kBiteReach = 1, kNearWall = 1.5f, kNearEnough = 0.5f;
constexpr int kSlams = 3;
constexpr float kSlamOffset = 0.1f;
constexpr float kPushShort = 2, kGrowthRate = 0.4f, kFullGrowth = 0.75f;

}  // namespace

BossWolf::BossWolf() {
    hitSound = &SoundManager::wolfHit;
    dieSound = &SoundManager::wolfDie;
}

void BossWolf::Start() {
    Boss::Start();
    MeasureArena(kMargin);
    // Read once, because GrowSnowBall overwrites both. A ball placed at x = -2 gives 2, and goes
    // back to -2 at a growth of zero.
    distance = std::abs(snowBall->Object().LocalPosition().x);
    scale = snowBall->Object().LocalScale().x;
    Arm(*hitbox);
    Arm(*snowBox);
}

Routine BossWolf::Skill1() {
    CheckDirection();
    // He lands one unit short: from 4, with the hero at 10, he leaps to 9. Closer than that he
    // bites from where he stands.
    if (std::abs(HeroX() - pos.x) >= kBiteReach) co_await Leap(HeroX() - kBiteReach * Heading());
    Play(&SoundManager::wolfOnGround);
    co_await Bite();
}

// A fast or a slanting fall can miss the circle around the target, but not its height.
Routine BossWolf::Leap(float x) {
    const Vec2 landing{x, pos.y};
    sklanm->PlayOnce(jump);
    Throw(*body, landing, gravity);
    do {
        co_await Wait::NextFrame();
    } while (Distance(Position(), landing) >= kNearEnough &&
             (body->Velocity().y > 0 || Position().y > landing.y));
    // Speed and gravity must be gone before he is set on the spot, or they would carry him off it.
    StopBody();
    MoveTo(landing);
}

void BossWolf::StopBody() {
    body->SetGravityScale(0);
    body->SetVelocity({});
}

Routine BossWolf::Bite() {
    hitbox->SetEnabled(true);
    co_await sklanm->PlayOnce(attack);
    hitbox->SetEnabled(false);
}

Routine BossWolf::Skill2() {
    CheckDirection();
    int times = kSlams;
    do {
        co_await Slam();
        // The hero's death is looked at only after a whole round, so there is at least one slam
        // and one bite.
        co_await Bite();
    } while (--times > 0 && !Hero().dead);
}

Routine BossWolf::Slam() {
    const Vec2 top = pos + Vec2{0, maxjump};
    co_await sklanm->PlayOnce(prepare);
    // Not awaited, so that the rise can begin at the event inside the clip.
    sklanm->PlayOnce(jump);
    co_await Heard(eventJump);
    while (Distance(pos, top) >= kNearEnough) {
        co_await Wait::NextFrame();
        MoveTo(Lerp(pos, top, jumpspeed * GameController::deltaTime));
    }

    // With the hero at 3 and himself at 5 he lands at 3.1. The height comes from `origin`, as
    // `pos` is now at the top.
    const Vec2 landing{HeroX() + (pos.x > HeroX() ? kSlamOffset : -kSlamOffset), origin.y};
    MoveTo({landing.x, pos.y});
    CheckDirection();
    ObjectPoolerManager::Instance->warningPooler->Spawn(landing);
    co_await FlyTo(landing, landingspeed);
}

Routine BossWolf::Skill3() {
    const bool nearLeft = std::abs(pos.x - minX) <= kNearWall,
               nearRight = std::abs(pos.x - maxX) <= kNearWall;
    // Near a wall he takes that wall, and elsewhere either by an even draw. He then turns about
    // and pushes away from it.
    Face(nearLeft || (!nearRight && Random::Play().Range(0, 2) == 1));
    co_await Leap(FacedBound());
    Face(!facing);
    Play(&SoundManager::wolfCaoTuyet);
    sklanm->PlayOnce(snow1).OnComplete({this, [this] { sklanm->Loop(snow2); }});
    co_await Heard(eventPush);
    co_await Push();

    Play(&SoundManager::wolfBoCauTuyet);
    snowBox->SetEnabled(false);
    snowBall->Break();
    co_await sklanm->PlayOnce(snow3);
    snowBall->SetActive(false);
    snowBox->SetEnabled(true);
}

Routine BossWolf::Push() {
    const Vec2 end{FacedBound() - kPushShort * Heading(), pos.y};
    float value = 0;
    // Undoes the growth of the last push before the ball is seen.
    GrowSnowBall(value);
    snowBall->SetActive(true);
    while (pos != end) {
        co_await Wait::NextFrame();
        StepTowards(end, pushspeed + value);
        // One value feeds speed, size and distance: after one second each has gained 0.4, and
        // after about 1.9 seconds it stays at 0.75.
        value = MoveTowards(value, kFullGrowth, kGrowthRate * GameController::deltaTime);
        GrowSnowBall(value);
    }
}

void BossWolf::GrowSnowBall(float value) {
    snowBall->Object().SetLocalPosition({-distance - value, 0});
    snowBall->Object().SetLocalScale(scale + value);
}

void BossWolf::Skill(std::string_view event) {
    if (event == eventAttack) {
        Play(&SoundManager::wolfChem);
    } else if (event == eventJump) {
        Play(&SoundManager::wolfJump);
    } else if (event == footStep) {
        Play(&SoundManager::wolfMove);
    }
}

void BossWolf::OnDeath() {
    StopBody();
    if (snowBall->Object().ActiveSelf()) StartRoutine(SnowBallFalse());
}

// It breaks where it lies, while he rises.
Routine BossWolf::SnowBallFalse() {
    snowBox->SetEnabled(false);
    snowBall->Object().SetParent(Object().Parent());
    co_await snowBall->Break();
    snowBall->SetActive(false);
}
