/*
 * Runs the life cycle that the enemy kinds share. The first enabling binds the collision relays
 * and finds the place, and every later one revives the enemy there. Contacts pass through Accept,
 * which holds off repeats, to the overridable reactions. A death either flings the body, which
 * Update then fades out, or plays a squash in a routine; both end by switching the object off,
 * which is what lets a later enabling revive it.
 */
#include "enemies/Enemy.h"

#include "core/kit/YielderScript.h"
#include "core/level/GameController.h"
#include "core/progress/AchievementsDictionary.h"
#include "core/sound/SoundManager.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr Vec2 kFling{2, 7.3575f};
constexpr float kFlingGravity = 2;
constexpr float kSnapAbove = 0.5f, kSnapBelow = 10;

}  // namespace

void Enemy::Start() {
    sklanm->Loop(Gait());
}

void Enemy::OnEnable() {
    // Comes before Place and Revive, so that a kind which needs no detection can wake itself in
    // them.
    SetAwake(false);
    if (std::exchange(placed, true)) return Revive();
    BindRelays();
    if (audioSource && SoundManager::instance) SoundManager::instance->AddAudioSource(*audioSource);
    Place();
}

void Enemy::BindRelays() {
    if (auto* relay = body->Object().Get<CollisionScript>())
        relay->OnCollision = {this, &Enemy::BodyCollision};
    if (head) head->Object().Get<CollisionScript>()->OnCollision = {this, &Enemy::HeadCollision};
    if (!detection) return;
    detection->OnCollision = {this, &Enemy::OnDetection};
    detection->ExitCollision = {this, &Enemy::ExitDetection};
    // The zone is switched on last, when both of its handlers are in place.
    detection->SetActive(true);
}

void Enemy::Revive() {
    Halt();
    MoveTo(defaultPos);
    Face(false);
    fill = 1;
    sklanm->color = kWhite;
    // With no mix, the new life does not blend out of the death animation.
    sklanm->Loop(Gait()).SetMix(0);
    SetShapes(true);
    // Clearing add lets this life register for a respawn again.
    dead = bounce = add = false;
}

void Enemy::OnDetection() {
    SetAwake(true);
    Register();
}

void Enemy::ExitDetection() {
    SetAwake(false);
}

void Enemy::SetAwake(bool awake) {
    enter = awake;
    sklanm->SetEnabled(awake);
    SetAsleep(!awake);
    // Repeated here because the ticks that keep the muting up to date come only while it is awake.
    if (audioSource) audioSource->SetMuted(!sklanm->Visible());
}

bool Enemy::Register() {
    if (std::exchange(add, true)) return false;
    // Called on waking, not on dying, so an enemy that was woken but survived is also put back at
    // the respawn.
    GameController::instance->EnemyDead(Object());
    return true;
}

void Enemy::Update() {
    if (audioSource) audioSource->SetMuted(!sklanm->Visible());
    if (dead) {
        ActDead();
    } else {
        Act();
        CountDownDebounce();
    }
    if (arrow && arrow->LocalRotation() != 0) arrow->SetLocalPosition({});
}

void Enemy::ActDead() {
    if (bounce) Fade();
}

void Enemy::Fade() {
    // From 1, this takes about a second; the last step may go below 0, hence the clamp on the
    // alpha.
    fill -= GameController::deltaTime;
    sklanm->color.a = std::max(0.f, fill);
    if (fill >= 0) return;
    Halt();
    bounce = false;
    SetActive(false);
}

void Enemy::Halt() const {
    rigid->SetGravityScale(0);
    rigid->SetVelocity({});
}

bool Enemy::Accept() {
    if (check != 0) return false;
    // From here on contacts are refused, until CountDownDebounce has used up kDebounce and sets
    // check back to 0.
    if (debounced) ++check;
    return true;
}

void Enemy::CountDownDebounce() {
    // The time runs only while a contact is being held off, and is refilled at the end, so each
    // debounce gets its full 0.2 s.
    if (check == 0 || (timecheck -= GameController::deltaTime) > 0) return;
    check = 0;
    timecheck = kDebounce;
}

void Enemy::BodyCollision(Collider& other) {
    // Its shapes are off by then, but what met them in the same step is still told.
    if (!body->Enabled()) return;
    if (other.HasTag(DataString::Enemy)) {
        OnBumped(other);
    } else if (other.HasTag(DataString::PLAYER) && Accept()) {
        OnTouched();
    } else if (other.HasTag(DataString::BulletPlayer) && Accept()) {
        OnShot();
    }
}

void Enemy::HeadCollision(Collider& other) {
    if (!head->Enabled() || !other.HasTag(DataString::FootPlayer) || !Accept()) return;
    Hero().AddJump(1);
    OnStomped();
}

void Enemy::OnTouched() {
    // An invincible hero kills by touch; otherwise he is the one hurt, and is told where the enemy
    // stands.
    Hero().Invincible() ? DeadGun(HeroOnRight()) : Hero().addDamage(Position().x);
}

void Enemy::DeadGun(bool fromRight) {
    PlaySound(&SoundManager::EnemyDie);
    Kill();
    sklanm->ClearTracks();
    Throw(fromRight);
    CountKill();
}

void Enemy::Throw(bool fromRight) {
    rigid->SetGravityScale(kFlingGravity);
    rigid->SetVelocity({fromRight ? -kFling.x : kFling.x, kFling.y});
    // Marks the corpse as flung, without which ActDead would not fade it or switch it off.
    bounce = true;
}

Routine Enemy::DeadJump() {
    PlaySound(&SoundManager::EnemyDie);
    Kill();
    sklanm->ClearTracks();
    sklanm->PlayOnce(die);
    CountKill();
    co_await YielderScript::Wait05;
    // bounce stays false after a stomp, so it is this routine and not Fade that removes the body.
    SetActive(false);
}

void Enemy::Kill() {
    dead = true;
    SetShapes(false);
}

void Enemy::CountKill() const {
    if (kills && (kills->inTutorial || !GameController::tutorial)) RaiseAchievement(kills->species);
}

void Enemy::SetShapes(bool on) const {
    body->SetEnabled(on);
    if (head) head->SetEnabled(on);
}

Hit Enemy::CastDown(Vec2 point, float above, float below) const {
    return Physics::Linecast(point + Vec2{0, above}, point - Vec2{0, below}, mask);
}

Vec2 Enemy::GroundUnder(Vec2 point) const {
    // For a point at y = 3 the search runs from 3.5 down to -7, so a place slightly inside the
    // ground still finds the surface.
    const Hit hit = CastDown(point, kSnapAbove, kSnapBelow);
    return hit ? hit.point : point;
}

void Enemy::SnapToGround(float sink) {
    defaultPos = GroundUnder(Position()) - Vec2{0, sink};
    MoveTo(defaultPos);
}

void Enemy::MoveTo(Vec2 place) {
    pos = place;
    onPlatform ? Object().SetLocalPosition(pos) : SetPosition(pos);
}

void Enemy::Face(bool right) {
    direction = right;
    Object().SetLocalScale({-Heading(), 1});
}

void Enemy::TurnIfAhead(const Collider& other) {
    // At x = 4 and facing left, another at x = 3 gives (3 - 4) * -1 = 1, which is ahead, so it
    // turns.
    if ((other.Position().x - Position().x) * Heading() > 0) Face(!direction);
}

bool Enemy::HeroOnRight() const {
    return Hero().Position().x >= Position().x;
}
