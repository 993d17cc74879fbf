/*
 * Pays out a coin at each knock of the hero's head and moves the visible object up and back. The
 * count falls before the routine starts, so Bump can tell afterwards whether that was the last
 * coin.
 */
#include "player/bricks/Brick.h"

#include "core/DataString.h"
#include "core/level/GameController.h"
#include "core/pools/ObjectPoolerManager.h"
#include "core/sound/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "player/pickups/AutoCollect.h"

namespace {

constexpr float kBumpHeight = 0.2f, kBumpTime = 0.1f;

}  // namespace

void Brick::Start() {
    // A brick set to zero or less still holds one coin.
    number = std::max(number, 1);
    collision->OnCollision = {this, &Brick::OnCollision};
    GameController::instance->ShowGoldTest(number * AutoCollect::kCoinValue);
}

void Brick::OnCollision(Collider& other) {
    if (number <= 0 || !other.HasTag(DataString::HeadPlayer)) return;
    --number;
    StartRoutine(Bump());
    RandomItem();
    PlaySound(&SoundManager::BrickGoldAction);
}

void Brick::RandomItem() const {
    const float height = Object().Get<Collider>()->GetShape().size.y;
    ObjectPoolerManager::Instance->coinPooler->Spawn(Position() + Vec2{0, height});
}

Routine Brick::Bump() {
    action->SetActive(true);
    co_await Tweens::MoveY(*obj, Position().y + kBumpHeight, kBumpTime);
    action->SetActive(false);
    co_await Tweens::MoveY(*obj, Position().y, kBumpTime);
    // After the last knock the collision object stays on for the 0.2 s of the bump; OnCollision
    // ignores knocks meanwhile because `number` is 0.
    if (number > 0) co_return;
    collision->SetActive(false);
    sklanm->PlayOnce(off);
    SetEnabled(false);
}
