/*
 * Scripts three skills whose danger lies in which colliders are on: `weapon`, `weaponfly`,
 * `cyclone` and `glare`. Each routine switches them around its animations, and the handlers set in
 * `Start` decide what a touch does. The weapons go through `HurtDebounced`, while the cyclone and
 * the glare switch themselves off after catching the hero. `Skill1` also calls thunder down in
 * waves through `Volley`.
 */
#include "bosses/BossPharaoh.h"

#include "core/kit/YielderScript.h"
#include "core/pools/ObjectPoolerManager.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr float kMargin = 1, kNearBound = 1;

/// Three waves of three strikes, as offsets from the hero.
using Pattern = std::array<std::array<float, 3>, 3>;
// Near a bound the strikes spread only towards the arena's inside. With `minX` 0 and the hero at
// 0.5, the first wave falls at 0.5, 2.5 and 4.5, the second at 1.5, 3.5 and 5.5.
constexpr Pattern kFromLeft{{{0, 2, 4}, {1, 3, 5}, {0, 2, 4}}};
constexpr Pattern kFromRight{{{0, -2, -4}, {-1, -3, -5}, {0, -2, -4}}};
constexpr Pattern kAround{{{0, 2, -2}, {-1, 1, 3}, {-1, 1, -3}}};

}  // namespace

void BossPharaoh::Start() {
    Boss::Start();
    MeasureArena(kMargin);
    // Not `Arm`, as these two need the debounce and the change of animation in `OnCollision`.
    Listen(*weapon, {this, &BossPharaoh::OnCollision});
    Listen(*weaponfly, {this, &BossPharaoh::OnCollision});
    Listen(*cyclone, {this, &BossPharaoh::CycloneCollision});
    Listen(*glare, {this, &BossPharaoh::GlareCollision});
}

Routine BossPharaoh::Skill1() {
    co_await Retreat(run, speedRun);
    // Leaves before the colliders are touched, so the weapon is still on for whatever comes next.
    if (Hero().dead) co_return;
    Face(!facing);
    weapon->SetEnabled(false);
    weaponfly->SetEnabled(true);
    co_await sklanm->PlayOnce(skill1start);
    weaponfly->SetEnabled(false);
    if (!Hero().dead) co_await Volley();
    weapon->SetEnabled(true);
    co_await sklanm->PlayOnce(skill1end);
}

Routine BossPharaoh::Volley() {
    sklanm->Loop(skill1attack);
    co_await YielderScript::Wait05;
    // Read once: all three waves are laid around the place where he stood at this moment, so
    // moving away helps him.
    const float playerX = HeroX();
    const Pattern& pattern = playerX <= minX + kNearBound   ? kFromLeft
                             : playerX >= maxX - kNearBound ? kFromRight
                                                            : kAround;
    for (const auto& wave : pattern) {
        if (Hero().dead) co_return;
        // Each strike is a routine of its own, so the three of a wave run side by side and the
        // volley does not wait for them.
        for (const float offset : wave) StartRoutine(Skill1Effect({playerX + offset, pos.y}));
        // One second between waves, but half a second after the last, which matches the delay from
        // warning to thunder. The address comparison works because `wave` and `pattern` are
        // references into the same array.
        co_await (&wave == &pattern.back() ? YielderScript::Wait05 : YielderScript::Wait1);
    }
}

Routine BossPharaoh::Skill1Effect(Vec2 target) {
    ObjectPoolerManager::Instance->warningPooler->Spawn(target);
    co_await YielderScript::Wait05;
    ObjectPoolerManager::Instance->thunderPharaohPooler->Spawn(target);
}

Routine BossPharaoh::Skill2() {
    CheckDirection();
    weapon->SetEnabled(false);
    co_await sklanm->PlayOnce(skill2start);
    // While he spins, neither body nor head answers a touch, so he can be neither stomped nor shot
    // through them. They come back on only after `skill2end`.
    col->SetEnabled(false);
    head->SetEnabled(false);
    cyclone->SetEnabled(true);
    sklanm->Loop(skill2loop);
    co_await RunTo(FacedBound(), speedSkill2);
    co_await sklanm->PlayOnce(skill2end);
    cyclone->SetEnabled(false);
    weapon->SetEnabled(true);
    col->SetEnabled(true);
    head->SetEnabled(true);
}

Routine BossPharaoh::Skill3() {
    CheckDirection();
    weapon->SetEnabled(false);
    co_await sklanm->PlayOnce(skill3start);
    sklanm->Loop(skill3walk);
    glare->SetEnabled(true);
    // The weapon is on again for the walk, so the glare can stun the hero and the weapon then hurt
    // him.
    weapon->SetEnabled(true);
    co_await RunTo(FacedBound(), speedSkill3);
    glare->SetEnabled(false);
    co_await sklanm->PlayOnce(skill3end);
}

void BossPharaoh::OnCollision(Collider& other) {
    if (!other.HasTag(DataString::PLAYER) || !HurtDebounced()) return;
    // A hit during the walk only changes the animation; the routine in `Skill3` goes on to the
    // bound. Once it has changed, later hits do not restart it.
    if (sklanm->Current() == skill3walk) sklanm->Loop(skill3stuned);
}

void BossPharaoh::CycloneCollision(Collider& other) {
    if (!other.HasTag(DataString::PLAYER)) return;
    Hero().Cyclone();
    // Off after the first catch, so one spin takes him at most once; the next `Skill2` switches it
    // on again.
    cyclone->SetEnabled(false);
}

void BossPharaoh::GlareCollision(Collider& other) {
    if (!other.HasTag(DataString::PLAYER) || Dying()) return;
    Hero().Stun();
    glare->SetEnabled(false);
}
