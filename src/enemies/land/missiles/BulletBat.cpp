/*
 * Looks up the landing height once, when the burr is switched on, then lowers it to that height
 * and switches it off.
 */
#include "enemies/land/missiles/BulletBat.h"

#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Physics.h"

namespace {

constexpr Vec2 kLongestFall{0, -15};

}  // namespace

SoundClip BulletBat::BreakSound() const {
    return &SoundManager::BulletBatBroken;
}

void BulletBat::OnEnable() {
    Missile::OnEnable();
    const Vec2 end = Position() + kLongestFall;
    const Hit ground = Physics::Linecast(Position(), end, mask);
    // With no ground within 15 units, it vanishes 15 below its start.
    originY = ground ? ground.point.y : end.y;
}

void BulletBat::Update() {
    const float y = MoveTowards(Position().y, originY, speed * GameController::deltaTime);
    SetPosition({defaultX, y});
    if (y <= originY) SetActive(false);
}
