/*
 * Turns the plank while the hero touches it, and sleeps otherwise. The first touch after enabling
 * reports the plank to the level and brings `parent` to his height, so that the lever Update
 * measures from there is mostly sideways.
 */
#include "player/mechanisms/Seesaw.h"

#include "core/level/GameController.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr float kBalancedWithin = 0.2f;

}  // namespace

void Seesaw::OnEnable() {
    SetAsleep(true);
    data = false;
    Object().SetLocalRotation(0);
    // Half the arm's length: with a level arm of 4 the end may come in to 2 from the pivot, a tilt
    // of 60 degrees.
    valueLeft = Position().x - Distance(Position(), left->Position()) / 2;
    valueRight = Position().x + Distance(Position(), right->Position()) / 2;
    collision->OnCollision = {this, &Seesaw::OnCollision};
    collision->ExitCollision = {this, &Seesaw::ExitCollision};
}

void Seesaw::OnCollision() {
    if (!std::exchange(data, true)) {
        GameController::instance->PlatformDead(Object());
        parent->SetPosition({parent->Position().x, Hero().Position().y});
    }
    SetAsleep(false);
}

void Seesaw::Update() {
    const Vec2 lever = Hero().Position() - parent->Position();
    const float distance = lever.Length();
    if (distance <= kBalancedWithin || lever.x == 0) return;

    const bool onLeft = lever.x < 0;
    const Vec2 end = (onLeft ? left : right)->Position();
    // The height matters too, since a raised end has also come in, yet must be free to sink again.
    if (end.y <= Position().y && (onLeft ? end.x >= valueLeft : end.x <= valueRight)) return;
    const float turn = accelerate * distance * GameController::deltaTime;
    Object().SetLocalRotation(Object().LocalRotation() + (onLeft ? turn : -turn));
}
