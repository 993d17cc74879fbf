#include "player/effects/FxMoveToTarget.h"

#include "core/level/GameController.h"

void FxMoveToTarget::OnEnable() {
    pos = Position();
    arrived = false;
}

void FxMoveToTarget::Update() {
    // Having landed is enough: a target on the move is never in the same place a frame later.
    if (arrived || !targetTransform) return SetActive(false);
    const Vec2 target = targetTransform->Position();
    pos = MoveTowards(pos, target, speed * GameController::deltaTime);
    SetPosition(pos);
    arrived = pos == target;
    if (!rotation || arrived) return;
    const Vec2 away = pos - target;
    Object().SetLocalRotation(std::atan2(away.y, away.x) / kRadiansPerDegree + 90);
}
