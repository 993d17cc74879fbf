/*
 * Chooses one of three ways to move: riding a platform, patrolling between two ends, or walking
 * freely. Free walking first asks KeepFooting for ground, which starts or continues a fall if
 * there is none, and then StepAhead probes and moves. Place settles the platform case for good,
 * and `ground` carries a fall from one tick to the next.
 */
#include "enemies/land/walkers/Walker.h"

#include "core/level/GameController.h"

namespace {

constexpr float kFallSpeed = 4.9f, kFallSearch = 10, kLandingDepth = 0.05f;
/// The ground test reaches this far above and below the feet, and the wall probe this far ahead.
constexpr float kProbe = 0.2f;
constexpr float kStride = 0.1f, kDeepestStep = 0.5f;

}  // namespace

void Walker::Place() {
    if (const GameObject* platform = Object().Parent(); platform && platform->Get<Body>())
        return Board(*platform->Find("icon"));
    SnapToGround(sink);
    if (!limited) return;
    left = targetTranform->Position().x;
    right = pos.x;
}

void Walker::Board(GameObject& icon) {
    Object().SetParent(&icon);
    onPlatform = true;
    const Shape& deck = icon.Get<Collider>()->GetShape();
    // On a platform positions are local to its icon. A deck with offset 0.1 and height 0.4 puts
    // the feet at 0.3.
    defaultPos = {Object().LocalPosition().x, deck.offset.y + deck.size.y / 2};
    MoveTo(defaultPos);
}

void Walker::Revive() {
    Enemy::Revive();
    ground = true;
}

void Walker::Act() {
    onPlatform ? MoveOnPlatform() : limited ? MoveLimited() : MoveNormal();
}

void Walker::MoveNormal() {
    if (KeepFooting() && !StepAhead(kWalkProbe, speed)) Face(!direction);
}

void Walker::MoveLimited() {
    const float end = direction ? right : left;
    MoveTo({MoveTowards(pos.x, end, speed * GameController::deltaTime), pos.y});
    // MoveTowards stops exactly on the end, so this equality is reached.
    if (pos.x == end) Face(!direction);
}

void Walker::MoveOnPlatform() {
    if (!StepOnPlatform(speed)) Face(!direction);
}

bool Walker::KeepFooting() {
    if (!ground) {
        Fall();
        return false;
    }
    if (CastDown(pos, kProbe, kProbe)) return true;
    const Hit below = CastDown(pos, 0, kFallSearch);
    // Ground at 2 gives 1.95, so the fall ends just inside it. With none found, it drops 10 and is
    // switched off.
    groundY = below ? below.point.y - kLandingDepth : pos.y - kFallSearch;
    return ground = false;
}

void Walker::Fall() {
    MoveTo({pos.x, MoveTowards(pos.y, groundY, kFallSpeed * GameController::deltaTime)});
    if (pos.y > groundY) return;
    ground = bool(CastDown(pos, kProbe, 0.01f));
    if (!ground) SetActive(false);
}

bool Walker::StepAhead(float probeHeight, float pace) {
    const Vec2 eye = pos + Vec2{0, probeHeight};
    if (Physics::Linecast(eye, eye + Vec2{kProbe * Heading(), 0}, mask)) return false;
    // The probe height is also the highest step it climbs: a rise of 0.5 stops a walk at 0.3 but
    // not a chase at 0.9. A drop of more than 0.5 counts as a ledge.
    const Hit next = CastDown(pos + Vec2{kStride * Heading(), 0}, probeHeight, kDeepestStep);
    if (next) MoveTo(MoveTowards(pos, next.point, pace * GameController::deltaTime));
    return bool(next);
}

bool Walker::StepOnPlatform(float pace) {
    // The probe needs the world position, as `pos` is local here.
    if (!CastDown(Position() + Vec2{kProbe * Heading(), 0}, kProbe, kProbe)) return false;
    MoveTo({MoveTowards(pos.x, pos.x + Heading(), pace * GameController::deltaTime), pos.y});
    return true;
}
