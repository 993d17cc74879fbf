/*
 * Turns by a fixed step each update; fmod keeps the angle within one turn.
 */
#include "popups/effects/Turntable.h"

void Turntable::Update() {
    Object().SetLocalRotation(std::fmod(Object().LocalRotation() + degreesPerSecond * Time::kStep, 360.f));
}
