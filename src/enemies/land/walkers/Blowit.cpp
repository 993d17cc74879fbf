/*
 * Walks like any walker until a contact starts Burn, which counts it as killed at once and then
 * plays out the fuse and the blast. While `playercheck` is set, ActDead keeps the dead bomb moving
 * after the hero. The animation's event reaches Skill, which deals the damage and ends the chase.
 */
#include "enemies/land/walkers/Blowit.h"

#include "core/kit/YielderScript.h"
#include "core/pools/ObjectPoolerManager.h"
#include "core/sound/SoundManager.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr float kChaseTime = 1.5f;
/// It does not turn for a hero who is this near, or it would spin on the spot under him.
constexpr float kTurnSlack = 0.2f;
constexpr float kBlastRadius = 1.5f;
constexpr Vec2 kBlastCentre{0, 0.225f};

}  // namespace

void Blowit::Place() {
    Walker::Place();
    speed = speedLive;
    sklanm->OnEvent({this, &Blowit::Skill});
}

void Blowit::Revive() {
    // Read before the base revives it and put back after, so it starts its new life facing the way
    // it last did.
    const bool lastFacing = direction;
    Walker::Revive();
    Face(lastFacing);
    check = 0;
    playercheck = false;
    danger->SetActive(false);
}

void Blowit::ActDead() {
    if (playercheck) MoveDead();
}

Routine Blowit::Burn(bool chase) {
    Kill();
    CountKill();
    playercheck = chase;
    danger->SetActive(true);
    PlaySound(&SoundManager::BlowitWarning);
    if (chase) {
        sklanm->Loop(prepareMove);
        co_await YielderScript::GetTime(kChaseTime);
    } else {
        // Without a chase, the length of this animation is the fuse.
        co_await sklanm->PlayOnce(prepare);
    }
    danger->SetActive(false);
    PlaySound(&SoundManager::BlowitDie);
    co_await sklanm->PlayOnce(fire);
    SetActive(false);
}

void Blowit::MoveDead() {
    const float toHero = Hero().Position().x - Position().x;
    if (std::abs(toHero) > kTurnSlack) Face(toHero > 0);
    // A hero 0.1 behind it is too near to turn for and not ahead either, so it waits where it is.
    const bool heroAhead = toHero * Heading() > 0;
    if (onPlatform) {
        if (heroAhead) StepOnPlatform(speedLive);
    } else if (KeepFooting() && heroAhead) {
        // The result is ignored: at a wall or a ledge it stops and does not turn away.
        StepAhead(kChaseProbe, speedDead);
    }
}

void Blowit::Skill(std::string_view event) {
    if (event != eventAttack) return;
    ObjectPoolerManager::Instance->effectBlowitPooler->Spawn(Position());
    if (Physics::OverlapCircle(Position() + kBlastCentre, kBlastRadius, player) && !Hero().Invincible())
        Hero().addDamage(Position().x);
    playercheck = false;
}
