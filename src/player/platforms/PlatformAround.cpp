/*
 * Step only advances the angle; Show derives the deck's place and both ends of the line from it.
 */
#include "player/platforms/PlatformAround.h"

void PlatformAround::Step(float dt) {
    angle = std::fmod(angle + (reverse ? -speed : speed) * 10 * dt, 360.f);
}

void PlatformAround::Show() {
    part->SetPosition(Position() + arm.Rotated(angle));
    line->SetPoint(0, Position());
    line->SetPoint(1, part->Position());
}
