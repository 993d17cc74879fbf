/*
 * Takes a rock through falling, lying and breaking, with two colliders that are on in turn. `box`
 * serves the fall and `col` the landed rock; Fall swaps them, and Bang ends by switching the
 * object off. OnEnable starts the round again.
 */
#include "bosses/props/Rock.h"

#include "core/kit/YielderScript.h"
#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Physics.h"
#include "player/Relays.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr float kFallSpeed = 19.6f, kBreakTime = 1.5f;
/// The search for the floor begins below the roof that the rock starts in.
constexpr Vec2 kProbeFrom{0, -2}, kProbeTo{0, -100};
constexpr float kCentreHeight = 0.25f, kSink = 0.05f;

}  // namespace

void Rock::Start() {
    col->Object().Get<CollisionScript>()->OnCollision = {this, &Rock::ColCollision};
    box->Object().Get<CollisionScript>()->OnCollision = {this, &Rock::BoxCollision};
}

void Rock::OnEnable() {
    // Bang leaves the picture hidden and the effect on, so each use has to reset them.
    myren->SetEnabled(true);
    effect->SetActive(false);
    col->SetEnabled(false);
    box->SetEnabled(true);
    StartRoutine(Fall());
}

Routine Rock::Fall() {
    Vec2 pos = Position();
    const float floor = Physics::Linecast(pos + kProbeFrom, pos + kProbeTo, mask).point.y;
    // With the floor at 0 and a collider 2 high, the centre stops at 0.5 - 0.05 = 0.45.
    const float target = floor + col->GetShape().size.y * kCentreHeight - kSink;
    while (pos.y > target) {
        co_await Wait::NextFrame();
        pos.y = MoveTowards(pos.y, target, kFallSpeed * GameController::deltaTime);
        SetPosition(pos);
    }
    box->SetEnabled(false);
    col->SetEnabled(true);
    PlaySound(&SoundManager::stoneOnGround);
}

void Rock::BoxCollision(Collider& other) {
    if (other.HasTag(DataString::HeadPlayer)) Hero().addDamage(Position().x);
}

void Rock::ColCollision(Collider& other) {
    if (other.HasTag(DataString::Enemy)) StartRoutine(Bang());
}

Routine Rock::Bang() {
    // Goes first, so that another touch does not start a second break. The object itself stays on
    // until the effect has had its time.
    col->SetEnabled(false);
    myren->SetEnabled(false);
    effect->SetActive(true);
    par->Play();
    PlaySound(&SoundManager::BrickGroundBroken);
    PlaySound(&SoundManager::rockBroken);
    co_await YielderScript::GetTime(kBreakTime);
    SetActive(false);
}
