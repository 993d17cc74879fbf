/*
 * Start measures the way to the anchor once; Step then moves `pos` between the two ends with a
 * rest at each, and Show fits the block, the chain and its collider to that state.
 */
#include "player/traps/Collapse.h"

#include "engine/physics/Physics.h"

namespace {

constexpr float kAnchorSearch = 100, kAnchorDepth = 0.4f;
constexpr float kShortestChain = 0.2f, kChainBoxStart = 0.3f;
/// It shudders for the last of its rest, as a warning of the stroke.
constexpr float kWarningTime = 0.5f, kShudderWidth = 0.05f, kShudderRate = 70;

}  // namespace

// The longer component wins, and a tie goes to the vertical: {-3, 2} gives left, {2, 2} gives up,
// and a zero offset gives down.
Vec2 Collapse::AxisOf(Vec2 offset) {
    if (std::abs(offset.x) > std::abs(offset.y)) return {offset.x < 0 ? -1.f : 1.f, 0};
    return {0, offset.y > 0 ? 1.f : -1.f};
}

void Collapse::OnEnable() {
    pos = originPosition;
    status = startDelay > 0 ? Status::Waiting : Status::Hauled;
    timer = startDelay;
}

// Not before the start: a brick that it hangs from may be switched on after it.
void Collapse::Start() {
    pos = originPosition = Position();
    const Vec2 axis = AxisOf(target->Position() - pos);
    // Turned before the chain's start is measured below, because that point moves with the block.
    Object().SetLocalRotation(axis.Angle() - 90);
    lookPosition = pos + axis * (Physics::Raycast(pos, axis, kAnchorSearch, mask).distance + kAnchorDepth);
    // Stops the block where 0.2 of chain is left. With the block at 0, the anchor at 5.4 above it
    // and the chain leaving 0.6 above its middle, the haul ends at 5.4 - 0.8 = 4.6.
    targetPosition = lookPosition - axis * (Dot(origin->Position() - pos, axis) + kShortestChain);
    collision->OnCollision = {this, &Collapse::OnCollision};
}

void Collapse::Step(float dt) {
    if (status == Status::Hauled) {
        Travel(targetPosition, speedUp * dt, Status::RestingAtAnchor);
    } else if (status == Status::Striking) {
        Travel(originPosition, speedDown * dt, Status::RestingAtStart);
    } else if ((timer -= dt) <= 0) {
        // Only the rest at the anchor leads to a stroke; the rest at the start and the first wait
        // both lead to a haul.
        status = status == Status::RestingAtAnchor ? Status::Striking : Status::Hauled;
    }
}

void Collapse::Travel(Vec2 goal, float step, Status rest) {
    pos = MoveTowards(pos, goal, step);
    if (pos != goal) return;
    status = rest;
    // Each later rest lasts `delay`; `startDelay` counts only for the wait after switching on.
    timer = delay;
}

void Collapse::Show() {
    SetPosition(pos);
    post->SetPosition(lookPosition);
    const float longer = Distance(pos, targetPosition);
    // The box grows along the block's own up, which Start turned towards the anchor. With 4.6 left
    // to haul its centre lies at 2.6, so it covers 0.3 to 4.9; fully hauled, its length is 0.
    box->SetShape(Shape::Box({box->GetShape().size.x, longer}, {0, longer / 2 + kChainBoxStart}));
    line->SetPoint(0, lookPosition);
    line->SetPoint(1, origin->Position());
    const bool warning = status == Status::RestingAtAnchor && timer < kWarningTime;
    // Moves the picture alone, so the block's position is untouched, and the 0 centres it again
    // when the warning ends.
    b1->SetLocalPosition({warning ? kShudderWidth * std::sin(timer * kShudderRate) : 0, 0});
}
