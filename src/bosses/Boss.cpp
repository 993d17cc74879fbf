/*
 * Drives a boss through a loop of rest, wander and skill until its health runs out. `Update`
 * handles the states that move tick by tick, while a skill runs as a routine under `Status::Busy`,
 * and `Perform` returns to `Idle` when it ends. Rig events reach the subclass through
 * `OnRigEvent`, which also wakes a routine waiting in `Heard`. Touches arrive through the `Listen`
 * callbacks and share the `timecheck` timer. `Die` cuts all of this off, and `Rise` and `Fall`
 * then lead to `GameWin`.
 */
#include "bosses/Boss.h"

#include "core/kit/YielderScript.h"
#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr float kDebounce = 0.2f;
constexpr int kFlinchTrack = 1;
constexpr Animation kFlinch = "flinch";
constexpr float kWander = 2, kWanderProbe = 3;
constexpr Vec2 kProbeHeight{0, 1};
constexpr float kDeathRise = 2, kRiseRate = 4, kDeathDrop = 15, kFallSpeed = 10, kFadeRate = 0.75f;

}  // namespace

void Boss::Start() {
    pos = origin = Position();
    health = totalhealth;
    fill->fillAmount = 1;
    sklanm->OnEvent({this, &Boss::OnRigEvent});
    Listen(*col, {this, &Boss::BodyCollision});
    Listen(*head, {this, &Boss::OnHeadCollision});
    Hero().Boss(Object());
    Idle();
    if (audioSource && SoundManager::instance) SoundManager::instance->AddAudioSource(*audioSource);
}

float Boss::Room(float side) const {
    return Physics::Raycast(pos + kProbeHeight, {side, 0}, kArenaProbe, mask).distance;
}

void Boss::MeasureArena(float margin) {
    // At x 10, with walls 8 to the left and 6 to the right and a margin of 1, the bounds are 3 and
    // 15. They are measured from where the boss stands at the call.
    minX = pos.x - Room(-1) + margin;
    maxX = pos.x + Room(1) - margin;
}

void Boss::Update() {
    // Counts down in every state, skills included, so the pause between touches does not depend on
    // what the boss is doing.
    timecheck -= GameController::deltaTime;
    switch (status) {
        case Status::Busy: break;
        case Status::Idle:
            if ((timer -= GameController::deltaTime) <= 0) Walk();
            break;
        case Status::Wander: Wander(); break;
        case Status::Rising: Rise(); break;
        case Status::Falling: Fall(); break;
    }
}

void Boss::Idle() {
    sklanm->Loop(idle);
    status = Status::Idle;
    timer = cooldown;
}

void Boss::Walk() {
    sklanm->Loop(walk);
    const auto walled = [this](float side) {
        return bool(Physics::Raycast(pos + kProbeHeight, {side, 0}, kWanderProbe, mask));
    };
    // Goes right only if that side is open and either the left is walled or the coin says so.
    // Walled on both sides, it faces left.
    Face(!walled(1) && (walled(-1) || Random::Play().Range(0, 2) == 1));
    target = pos + Vec2{kWander * Heading(), 0};
    status = Status::Wander;
    alerted = false;
}

void Boss::Wander() {
    // The lead is a distance: at a `speedWalk` of 1.5 the alert shows 0.75 units before the
    // target, which is half a second of walking. `alerted` keeps it to one showing per wander.
    if (!alerted && !Hero().dead && Distance(pos, target) <= speedWalk * kAlertLead) {
        alerted = true;
        Alert();
    }
    if (StepTowards(target, speedWalk)) Hero().dead ? Idle() : RandomAttack();
}

void Boss::RandomAttack() {
    // The upper end of `Range` is left out, so this picks 0 to 2 and attacks with 1 to 3.
    Attack(Random::Play().Range(0, kSkills) + 1);
}

void Boss::Attack(int skill) {
    if (Dying()) return;
    // Stops the skill in progress first; two of them would both move the boss, and the first to
    // end would put it to rest under the other.
    skillRoutine.Stop();
    status = Status::Busy;
    skillRoutine = StartRoutine(Perform(skill));
}

Routine Boss::Perform(int skill) {
    Routine steps = skill == 1 ? Skill1() : skill == 2 ? Skill2() : Skill3();
    co_await steps;
    Idle();
}

Boss::EventWait Boss::Heard(std::string_view event) {
    awaited = event;
    return {{}, *this};
}

void Boss::OnRigEvent(std::string_view event) {
    if (Dying()) return;
    // `Skill` runs before the waiting routine wakes, so the routine sees whatever the handler
    // changed.
    Skill(event);
    // The callback is taken out before it is called, because the routine it resumes may wait for
    // another event at once and store a new one.
    if (event == awaited) std::exchange(onAwaited, {})();
}

// The bar is mirrored with it, and so stays the right way round.
void Boss::Face(bool right) {
    facing = right;
    // The art faces left, so facing right, with a heading of 1, needs a scale of -1.
    Object().SetLocalScale({-Heading(), 1});
    canvas->SetLocalScale(Object().LocalScale());
}

float Boss::HeroX() {
    return Hero().Position().x;
}

void Boss::CheckDirection() {
    Face(HeroX() >= pos.x);
}

void Boss::MoveTo(Vec2 place) {
    pos = place;
    SetPosition(pos);
}

bool Boss::StepTowards(Vec2 place, float speed) {
    MoveTo(MoveTowards(pos, place, speed * GameController::deltaTime));
    return pos == place;
}

Routine Boss::FlyTo(Vec2 place, float speed) {
    // Waits before the first step, so even a boss already at the place spends one frame here.
    do {
        co_await Wait::NextFrame();
    } while (!StepTowards(place, speed));
}

Routine Boss::Retreat(Animation gait, float speed) {
    Face(HeroX() < pos.x);
    sklanm->Loop(gait);
    co_await RunTo(FacedBound(), speed);
}

void Boss::Play(SoundClip clip) const {
    if (clip) PlaySound(*audioSource, clip);
}

void Boss::Listen(Collider& relay, Callback<Collider&> handler) {
    relay.Object().Get<CollisionScript>()->OnCollision = std::move(handler);
}

void Boss::Arm(Collider& weapon) {
    Listen(weapon, {this, &Boss::WeaponCollision});
}

void Boss::WeaponCollision(Collider& other) {
    if (other.HasTag(DataString::PLAYER) && !Dying()) Hero().addDamage(Position().x);
}

bool Boss::HurtDebounced() {
    if (timecheck > 0 || Dying()) return false;
    // The head uses the same timer, so a stomp holds off the body's damage for 0.2 seconds, and a
    // hurt holds off a stomp.
    timecheck = kDebounce;
    Hero().addDamage(Position().x);
    return true;
}

void Boss::BodyCollision(Collider& other) {
    if (other.HasTag(DataString::PLAYER)) HurtDebounced();
    if (other.HasTag(DataString::BulletPlayer)) addHealth();
}

void Boss::OnHeadCollision(Collider& other) {
    if (other.HasTag(DataString::FootPlayer) && timecheck <= 0 && !Dying()) {
        timecheck = kDebounce;
        Hero().AddJump(1);
        addHealth();
    }
    // Bullets skip the timer: each one that touches the head or the body counts.
    if (other.HasTag(DataString::BulletPlayer)) addHealth();
}

void Boss::addHealth() {
    if (Dying()) return;
    // With 5 hit points in all, the first hit leaves 4 and fills the bar to 0.8.
    fill->fillAmount = --health / totalhealth;
    if (health <= 0) {
        Die();
    } else {
        // The flinch plays on a track of its own, so the skill's animation on the main track keeps
        // running and still raises its events.
        sklanm->PlayOnce(kFlinch, kFlinchTrack).SetMix(0);
        sklanm->QueueEmpty(kFlinchTrack, 0, sklanm->Length(kFlinch));
    }
    Play(Dying() ? dieSound : hitSound);
    // Comes after `Die`, whose `StopAllRoutines` would otherwise end the flashing of the last hit.
    StartRoutine(BeAttackFill());
}

Routine Boss::BeAttackFill() {
    constexpr Color kPale{1, 1, 1, 0.5f}, kOrange{1, 0.5f, 0, 0.5f};
    for (int flash = 0; flash < 4; ++flash) {
        sklanm->color = flash % 2 == 0 ? kPale : kOrange;
        co_await YielderScript::Block;
    }
    sklanm->color = kWhite;
}

// Nothing is left that could take it back into a skill: no routine, no event and no completion.
void Boss::Die() {
    status = Status::Rising;
    StopAllRoutines();
    // A skill may have been stopped while it played at another speed.
    sklanm->SetTimeScale(1);
    sklanm->PlayOnce(hit);
    for (const GameObject* child : Object().Children()) {
        if (auto* collider = child->Get<Collider>()) collider->SetEnabled(false);
    }
    canvas->SetActive(false);
    pos = Position();
    OnDeath();
    target = pos + Vec2{0, kDeathRise};
    // `origin` now marks the end of the fall, 15 below the height the boss started at.
    origin = {pos.x, origin.y - kDeathDrop};
}

void Boss::Rise() {
    // Each tick covers a share of what is left, so the rise slows down and never quite arrives;
    // hence the 0.1 tolerance.
    MoveTo(Lerp(pos, target, kRiseRate * GameController::deltaTime));
    if (Distance(pos, target) < 0.1f) status = Status::Falling;
}

void Boss::Fall() {
    StepTowards(origin, kFallSpeed);
    _fill = MoveTowards(_fill, 0, kFadeRate * GameController::deltaTime);
    sklanm->color = kWhite.WithAlpha(_fill);
    // The fade ends the fall, not the arrival: from 1 at 0.75 a second it takes about 1.33
    // seconds, in which the boss drops some 13 units.
    if (_fill > 0) return;
    SetActive(false);
    GameController::instance->GameWin();
}
