/*
 * Takes the snail round a block by alternating two steps. Crawl slides it along the current face
 * until a probe finds no block under it, then Turn rotates it to the next face and hands back to
 * Crawl. Both work from `face`, and `poscheck` keeps Crawl from probing too soon after a corner.
 */
#include "enemies/land/creatures/Snail.h"

#include <array>

#include "core/level/GameController.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

struct BlockFace {
    Vec2 ahead, up;
    float nextAngle;
};
constexpr std::array<BlockFace, 4> kFaces{{
    {{-1, 0}, {0, 1}, 90},
    {{0, -1}, {-1, 0}, 180},
    {{1, 0}, {0, -1}, -90},
    {{0, 1}, {1, 0}, 0},
}};

/// The probe starts this far off the block.
constexpr float kMinDistance = 0.1f;
/// It crawls this far past a corner before it looks for the next.
constexpr float kMaxDistance = 0.2f;
constexpr float kSlowestAnimation = 1, kFastestAnimation = 2;

}  // namespace

void Snail::Start() {
    Enemy::Start();
    sklanm->SetTimeScale(std::clamp(speed, kSlowestAnimation, kFastestAnimation));
}

void Snail::Revive() {
    Enemy::Revive();
    poscheck = pos;
    face = 0;
    turning = false;
    euler = 0;
    Object().SetLocalRotation(0);
}

void Snail::OnDetection() {
    // Only the first detection snaps it to the ground. The corner mark is then retaken, since the
    // snap may have moved it.
    if (!std::exchange(data, true)) {
        SnapToGround();
        poscheck = pos;
    }
    Enemy::OnDetection();
}

void Snail::Crawl() {
    const BlockFace& on = kFaces[face];
    MoveTo(pos + on.ahead * (speed * GameController::deltaTime));
    // Just past a corner the probe would skim the edge of the new face and could miss, starting a
    // second turn.
    if (Distance(pos, poscheck) <= kMaxDistance) return;
    const float range = body->GetShape().size.x / 2 + kMaxDistance;
    if (Physics::Linecast(pos + on.up * kMinDistance, pos - on.up * range, mask)) return;
    poscheck = pos;
    turning = true;
}

void Snail::Turn() {
    const float target = kFaces[face].nextAngle;
    euler = MoveTowards(euler, target, speed * speedturn * GameController::deltaTime);
    if (euler >= target) {
        // The same angle, but the next target is -90: counting on from 180 would already pass the
        // test above and end that turn at once.
        if (euler == 180) euler = -180;
        face = (face + 1) % kFaces.size();
        turning = false;
    }
    Object().SetLocalRotation(euler);
}

void Snail::BodyCollision(Collider& other) {
    if (dead) return;
    if (other.HasTag(DataString::BulletPlayer)) {
        DeadGun(other.Position().x >= Position().x);
    } else if (other.HasTag(DataString::PLAYER) && !Hero().dead) {
        OnTouched();
    }
}
