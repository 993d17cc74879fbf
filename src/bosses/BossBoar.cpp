/*
 * Scripts three skills as routines that `Boss::Perform` awaits, with rig events timing the blows.
 * The `attack1` event ends the slide of `Skill1` through the `sliding` flag, and `attack3` makes
 * `ThrowWeapon` release a pooled weapon. Movement goes through `pos` and the bounds that
 * `MeasureArena` sets in `Start`, so `Boss::Start` has to run first.
 */
#include "bosses/BossBoar.h"

#include "bosses/props/WeaponBoar.h"
#include "core/kit/YielderScript.h"
#include "core/level/GameController.h"
#include "core/pools/ObjectPoolerManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr float kMargin = 1;
constexpr float kStrikeReach = 2, kStrikeTimeScale = 1.5f, kSlideSpeed = 1;
constexpr int kPasses = 3;
constexpr float kBrakeDistance = 2, kBrakeRate = 0.5f, kHalted = 0.2f;
constexpr float kKickReach = 5, kKickLift = 0.1f;
constexpr int kFewestThrows = 4, kMostThrows = 7;

}  // namespace

BossBoar::BossBoar() {
    hitSound = &SoundManager::boarHit;
    dieSound = &SoundManager::boarDie;
}

void BossBoar::Start() {
    Boss::Start();
    MeasureArena(kMargin);
}

Routine BossBoar::Skill1() {
    CheckDirection();
    if (std::abs(HeroX() - pos.x) > kStrikeReach) co_await Chase(kStrikeReach);
    // Speeds up the whole rig for the strike, so it has to be set back to 1 at the end or the next
    // animations would run fast too.
    sklanm->SetTimeScale(kStrikeTimeScale);
    const TrackEntry strike = sklanm->PlayOnce(skill1);
    co_await Heard(eventJump);
    // Creeps forward from the jump until `Skill` clears `sliding` at the moment of the blow, or
    // stands still once at the bound.
    for (sliding = true; sliding; co_await Wait::NextFrame()) StepTowards({FacedBound(), pos.y}, kSlideSpeed);
    co_await strike;
    sklanm->SetTimeScale(1);
}

Routine BossBoar::Chase(float reach) {
    sklanm->Loop(run);
    do {
        // Aims afresh at the hero every frame, so he is followed if he moves. At least one step is
        // taken, even when he is already within reach.
        co_await Wait::NextFrame();
        StepTowards({HeroX(), pos.y}, speedRun);
    } while (std::abs(HeroX() - pos.x) > reach);
}

Routine BossBoar::Skill2() {
    CheckDirection();
    Play(&SoundManager::boarGongMinh);
    co_await sklanm->PlayOnce(skill2casting);
    for (int turn = 0; turn < kPasses; ++turn) {
        co_await Pass();
        if (Hero().dead) co_return;
        // Turns after each pass, the third included. Starting to the right he runs right, left,
        // right, and ends with his back to the right wall, facing the arena for the chase and the
        // kick.
        Face(!facing);
    }
    co_await Chase(kKickReach);

    Play(&SoundManager::boarKickUltimate);
    sklanm->PlayOnce(skill2attack);
    // The lift must precede `RunTo`, which takes its height from `pos.y` at the call; the whole
    // kick then flies 0.1 up, and the last line puts him back at his starting height.
    MoveTo(pos + Vec2{0, kKickLift});
    co_await RunTo(FacedBound(), speedRun2);
    MoveTo({pos.x, origin.y});
}

Routine BossBoar::Pass() {
    const Vec2 bound{FacedBound(), pos.y};
    sklanm->Loop(run);
    // Full speed up to 2 units from the bound. A pass that starts nearer than that goes straight
    // to the skid.
    while (Distance(pos, bound) > kBrakeDistance) {
        co_await Wait::NextFrame();
        StepTowards(bound, speedRun);
    }
    Play(&SoundManager::boarDriftQuayDau);
    sklanm->PlayOnce(skill2flip);
    do {
        co_await Wait::NextFrame();
        // The gap shrinks by a share of itself, so he slows as he nears the bound and stops within
        // 0.2 of it. With a `speedRun` of 8 the rate is 4 a second, and 2 units become 0.2 in
        // about 0.6 seconds.
        MoveTo(Lerp(pos, bound, speedRun * kBrakeRate * GameController::deltaTime));
    } while (Distance(pos, bound) >= kHalted);
}

Routine BossBoar::Skill3() {
    // The upper end is left out, so the 1 added makes 7 throws possible.
    const int throws = Random::Play().Range(kFewestThrows, kMostThrows + 1);
    co_await Retreat(run, speedRun);
    CheckDirection();
    Play(&SoundManager::boarGongMinh);
    // The entry is kept so that the sound can come half a second into the animation and the
    // routine can then wait for the rest of it.
    const TrackEntry casting = sklanm->PlayOnce(skill3casting);
    co_await YielderScript::Wait05;
    Play(&SoundManager::boxOnGround);
    co_await casting;
    co_await sklanm->PlayOnce(skill3flip);

    for (int turn = 0; turn < throws; ++turn) {
        co_await sklanm->PlayOnce(skill3attack);
        // Checked after each throw: once the hero is dead he breaks off with `skill3break` in
        // place of the remaining throws and `skill3end`.
        if (!Hero().dead) continue;
        co_await sklanm->PlayOnce(skill3break);
        co_return;
    }
    Play(&SoundManager::boarDaHopDo);
    co_await sklanm->PlayOnce(skill3end);
}

void BossBoar::ThrowWeapon() {
    // The animation that raised the event decides the sort: `skill3break` throws the ultimate one,
    // any other the ordinary.
    const bool ultimate = sklanm->Current() == skill3break;
    Play(ultimate ? &SoundManager::boarShootUltimate : &SoundManager::boarShootOne);
    GameObject& weapon = ObjectPoolerManager::Instance->weaponBoarPooler->GetPooledObject();
    weapon.Get<WeaponBoar>()->Info({HeroX(), pos.y},
                                   ultimate ? WeaponBoar::Sort::Ultimate : WeaponBoar::Sort::Ordinary);
    weapon.SetPosition(sklanm->BonePosition(effectPlace3));
    // Switched on last, when its target, its sort and its place in his hand are set.
    weapon.SetActive(true);
}

void BossBoar::Skill(std::string_view event) {
    if (event == eventJump) {
        Play(&SoundManager::boarJump);
    } else if (event == eventAttack1) {
        Play(&SoundManager::boarCuiChoXuongDat);
        // Lets the loop in `Skill1` end; the circle below is tested once, at this instant.
        sliding = false;
        if (Physics::OverlapCircle(sklanm->BonePosition(effectPlace1), radius, player))
            Hero().addDamage(pos.x);
    } else if (event == eventAttack3) {
        ThrowWeapon();
    } else if (event == footStep) {
        Play(&SoundManager::boarMove);
    }
}
