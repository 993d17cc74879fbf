#include "enemies/land/creatures/Spider.h"

#include "core/level/GameController.h"
#include "core/pools/ObjectPoolerManager.h"

namespace {

/// The search starts just above its feet, or it would find a floor that they touch.
constexpr Vec2 kOffTheFloor{0, 0.05f}, kCeilingSearch{0, 10};
/// It climbs this far up the face of the ceiling, and its web is as far again.
constexpr Vec2 kOvershoot{0, 0.2f};

}  // namespace

void Spider::Place() {
    Enemy::Place();
    const Hit ceiling = Physics::Linecast(pos + kOffTheFloor, pos + kCeilingSearch, mask);
    above = Vec2{pos.x, ceiling ? ceiling.point.y : pos.y} + kOvershoot;
    SpinWeb();
}

void Spider::Revive() {
    DroppingEnemy::Revive();
    SpinWeb();
}

void Spider::SpinWeb() {
    diretion = Motion::Rising;
    timer = timeAbove;
    // The web of its last life is still there, unless a change of wave has swept it away.
    const Vec2 anchor = above + kOvershoot;
    if (!web || !web->ActiveSelf() || web->Position() != anchor)
        web = ObjectPoolerManager::Instance->spiderWebPooler->Spawn(anchor);
    line->SetPoint(0, pos);
    line->SetPoint(1, anchor);
    line->SetEnabled(true);
}

void Spider::Act() {
    switch (diretion) {
        case Motion::Rising:
            if (ClimbTo(above, speedUp)) diretion = Motion::WaitingAbove;
            break;
        case Motion::WaitingAbove:
            if (WaitOut(timeAbove, timeBelow)) diretion = Motion::Descending;
            break;
        case Motion::Descending:
            if (ClimbTo(defaultPos, speedDown)) diretion = Motion::WaitingBelow;
            break;
        case Motion::WaitingBelow:
            if (WaitOut(timeBelow, timeAbove)) diretion = Motion::Rising;
            break;
    }
}

bool Spider::ClimbTo(Vec2 end, float pace) {
    MoveTo(MoveTowards(pos, end, pace * GameController::deltaTime));
    line->SetPoint(0, pos);
    return pos == end;
}

bool Spider::WaitOut(float length, float following) {
    if (length <= 0) return true;
    if ((timer -= GameController::deltaTime) > 0) return false;
    timer = following;
    return true;
}

void Spider::Kill() {
    DroppingEnemy::Kill();
    line->SetEnabled(false);
}
