#include "player/traps/Mace1.h"

#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kLongestArm = 10, kAnchorDepth = 0.3f;

}  // namespace

// Not before the start: a brick that it hangs from may be switched on after it.
void Mace1::Start() {
    const Vec2 head = Position();
    if (const Hit ceiling = Physics::Raycast(head, {0, 1}, kLongestArm, mask))
        SetPosition(ceiling.point + Vec2{0, kAnchorDepth});
    icon->SetPosition(head);
    tweenObj->SetLocalRotation(ratio);
    tween = clockwork->Keep(Tweens::Rotate(*tweenObj, -ratio, speed)
                                .SetEase(Ease::InOutSine)
                                .SetLoops(Tween::kForever, LoopType::Yoyo));
}

void Mace1::Show() {
    line->SetPoint(0, Position());
    line->SetPoint(1, icon->Position());
}
