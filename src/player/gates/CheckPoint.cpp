/*
 * Seats the flag on the ground, then at the living hero's first touch reports its place as the
 * checkpoint and plays its animations.
 */
#include "player/gates/CheckPoint.h"

#include "core/DataString.h"
#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Physics.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

// Starts above the flag, so ground slightly over it is found too: a flag at height 5 searches from
// 6 to -5, and ground at 3 seats it at 2.95.
constexpr Vec2 kSearchFrom{0, 1}, kSearchTo{0, -10};
constexpr Vec2 kSunk{0, -0.05f};

}  // namespace

void CheckPoint::Start() {
    // With no ground below, the flag stays where it was put.
    if (const Hit ground = Physics::Linecast(Position() + kSearchFrom, Position() + kSearchTo, mask))
        SetPosition(ground.point + kSunk);
    col = Object().Get<Collider>();
    sklanm->PlayOnce(idle);
}

void CheckPoint::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(DataString::PLAYER) || Hero().dead) return;
    GameController::instance->GetCheckPoint(Position());
    // Keeps the flag from being taken twice.
    col->SetEnabled(false);
    StartRoutine(Action());
    Hero().SetDefaultFace(faceForPlayer == Face::RightToLeft);
}

Routine CheckPoint::Action() {
    PlaySound(&SoundManager::CheckPointAction);
    co_await sklanm->PlayOnce(checking);
    sklanm->Loop(end);
}
