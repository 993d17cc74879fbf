/*
 * Scripts three skills around one hammer, which is either in his hand or a separate object in
 * flight. `colHammerhand` hurts while `Swing` or the charge has it on, `colHammerfly` only on the
 * way out, and both report to `Boss::WeaponCollision` once `Start` has armed them. Rig events add
 * the rest: `attack1` stuns, `attack2` releases the hammer in `Skill2`, and `smash` brings down
 * the rocks.
 */
#include "bosses/BossKuma.h"

#include "core/kit/YielderScript.h"
#include "core/level/GameController.h"
#include "core/pools/ObjectPoolerManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Physics.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr float kMargin = 2;
constexpr float kSwingReach = 1.5f, kSwingFrom = 1;
constexpr float kHammerShortOfWall = 0.5f, kHandShortOfHammer = 1.5f, kHammerReturnSpeed = 10;
constexpr float kSmashBeyondBound = 1, kPauseBeforeCharge = 1.5f;
constexpr int kRocks = 3;
constexpr float kRockHeight = 10;

}  // namespace

BossKuma::BossKuma() {
    hitSound = &SoundManager::kumaHit;
    dieSound = &SoundManager::kumaDie;
}

void BossKuma::Start() {
    Boss::Start();
    MeasureArena(kMargin);
    Arm(*colHammerhand);
    Arm(*colHammerfly);
}

Routine BossKuma::Skill1() {
    CheckDirection();
    if (std::abs(HeroX() - pos.x) > kSwingReach) {
        sklanm->Loop(run1);
        // The goal is fixed when the run begins and does not follow the hero. With him at 10 and
        // the bear coming from the left, it is 9.
        co_await RunTo(HeroX() - kSwingFrom * Heading(), speedSkill1);
    }
    co_await Swing(skill1);
}

Routine BossKuma::Swing(Animation animation) {
    colHammerhand->SetEnabled(true);
    co_await sklanm->PlayOnce(animation);
    colHammerhand->SetEnabled(false);
}

Routine BossKuma::Skill2() {
    CheckDirection();
    // Measured before the throw, from where he stands: at x 4, facing right with the wall 8 away,
    // the hammer lands at 11.5, half a unit short of the wall at 12.
    const float landingX = pos.x + (Room(Heading()) - kHammerShortOfWall) * Heading();
    sklanm->PlayOnce(skill2throw);
    co_await Heard(eventAttack2);

    // The landing shares the hand's height, so the hammer flies level.
    const Vec2 hand = sklanm->BonePosition(effectPlaceHand), landing{landingX, hand.y};
    hammer->SetPosition(hand);
    // Placed in the hand before it is switched on, so that it does not show up where it was last
    // left.
    hammer->SetActive(true);
    colHammerfly->SetEnabled(true);
    Play(&SoundManager::kumaNemBua);
    co_await FlyHammer(landing, speedSkill2);
    colHammerfly->SetEnabled(false);
    hammer->Land();
    Play(&SoundManager::hammerOnGround);

    sklanm->Loop(skill2run);
    // Stops with his hand about 1.5 short of the hammer. With a landing at 11.5 and the hand 1
    // ahead of him at the release, he stops at 9.
    const Vec2 stop{landingX - (std::abs(hand.x - pos.x) + kHandShortOfHammer) * Heading(), pos.y};
    while (pos != stop) {
        co_await Wait::NextFrame();
        StepTowards(stop, speedSkill1);
        // Puts the hammer back on its spot after every step, so that his own movement cannot shift
        // it.
        hammer->SetPosition(landing);
    }
    Play(&SoundManager::kumaThuBua);
    co_await sklanm->PlayOnce(skill2start);
    // The hand is read again here, since he has moved since the throw. `colHammerfly` stays off,
    // so the returning hammer does not hurt through it.
    co_await FlyHammer(sklanm->BonePosition(effectPlaceHand), kHammerReturnSpeed);
    hammer->SetActive(false);
    co_await sklanm->PlayOnce(skill2end);
}

Routine BossKuma::FlyHammer(Vec2 place, float speed) {
    // The flight keeps its own position and writes it out each frame, instead of reading back the
    // object's.
    Vec2 hammerpos = hammer->Position();
    do {
        co_await Wait::NextFrame();
        hammerpos = MoveTowards(hammerpos, place, speed * GameController::deltaTime);
        hammer->SetPosition(hammerpos);
    } while (hammerpos.x != place.x);
}

Routine BossKuma::Skill3() {
    CheckDirection();
    sklanm->Loop(run1);
    // The bounds lie 2 from the walls, so going 1 beyond leaves him 1 from the wall, with the
    // arena behind him until he turns.
    co_await RunTo(FacedBound() + kSmashBeyondBound * Heading(), speedSkill1);
    if (Hero().dead) co_return;

    Face(!facing);
    PlaySound(&SoundManager::kumaTichNo);
    co_await Swing(skill3smash);
    sklanm->Loop(idle);
    // The pause is 1.5 seconds in all: 1 second, then the alert, then the usual half second of
    // warning before the charge.
    co_await YielderScript::GetTime(kPauseBeforeCharge - kAlertLead);
    Alert();
    co_await YielderScript::GetTime(kAlertLead);

    sklanm->Loop(skill3run);
    colHammerhand->SetEnabled(true);
    co_await RunTo(FacedBound(), speedSkill3);
    colHammerhand->SetEnabled(false);
}

// One rock for each third of the arena: on the hero if he is in it, otherwise in its middle.
void BossKuma::GetRock() {
    const float valuerock = std::abs(maxX - minX) / kRocks, heroX = HeroX();
    for (int third = 0; third < kRocks; ++third) {
        const float left = minX + valuerock * float(third), right = left + valuerock;
        // With bounds 0 and 12 each third is 4 wide; a hero at 5 gets rocks at 2, 5 and 10.
        // Exactly on a dividing line, at 4, he is in no third, and they fall at 2, 6 and 10.
        const float x = left < heroX && heroX < right ? heroX : left + valuerock / 2;
        ObjectPoolerManager::Instance->warningPooler->Spawn({x, pos.y});
        // Starts 10 above the warning at the same x, which gives the hero time to move.
        ObjectPoolerManager::Instance->rockPooler->Spawn({x, pos.y + kRockHeight});
    }
}

void BossKuma::Skill(std::string_view event) {
    if (event == eventAttack1) {
        // The stun is tested once, at the blow, and is separate from the damage that
        // `colHammerhand` does on touch.
        if (Physics::OverlapCircle(sklanm->BonePosition(effectPlaceHammer), radius, player)) Hero().Stun();
        Play(&SoundManager::kumaDapBua);
    } else if (event == eventSmash) {
        GameController::instance->ShakeOnce();
        GetRock();
        Play(&SoundManager::kumaDapBuaCucManh);
    } else if (event == eventRun) {
        Play(&SoundManager::kumaMove);
    } else if (event == eventBreak) {
        Play(&SoundManager::kumaDapBua);
    }
}
