/*
 * Step runs a cycle of four stages, two in flight and two hidden, and Show draws the stage and
 * position that it left.
 */
#include "player/traps/Arrow.h"

void Arrow::OnEnable() {
    target = targetObject->Position();
    pos = origin = Position();
    timer = delay;
}

void Arrow::Step(float dt) {
    if (Flying()) {
        const bool out = direction == Stage::FlyingOut;
        const Vec2 goal = out ? target : origin;
        pos = MoveTowards(pos, goal, speed * dt);
        if (pos == goal) direction = out ? Stage::HiddenFar : Stage::HiddenNear;
    } else if ((timer -= dt) <= 0) {
        direction = direction == Stage::HiddenFar ? Stage::FlyingBack : Stage::FlyingOut;
        // Refilled on leaving a rest, as the timer stands still in flight; the next rest then gets
        // the whole delay.
        timer = delay;
    }
}

void Arrow::Show() {
    myRen->SetEnabled(Flying());
    col->SetEnabled(Flying());
    SetPosition(pos);
    // It is drawn pointing up.
    const Vec2 quad = direction == Stage::FlyingOut ? origin - target : target - origin;
    // `quad` points against the flight, hence plus 90: flying right gives an angle of 180, and 270
    // turns an upright picture to the right.
    Object().SetLocalRotation(quad.Angle() + 90);
}
