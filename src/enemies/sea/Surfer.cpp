/*
 * Act works through the ride's states, with Ride moving it and choosing what follows an arrival,
 * and then calls Octopus::Act, so that the shooting has its own timer and goes on during moves and
 * pauses alike.
 */
#include "enemies/sea/Surfer.h"

#include "core/level/GameController.h"

void Surfer::Place() {
    Octopus::Place();
    const float marker = targetTransform->Position().y;
    // A start at y = 2 and a marker at 5 give a range of 2 to 5 and a first ride upward.
    state = defaultState = marker > pos.y ? State::MoveToUp : State::MoveToDown;
    yUp = std::max(marker, pos.y);
    yDown = std::min(marker, pos.y);
}

void Surfer::Revive() {
    Octopus::Revive();
    state = defaultState;
}

void Surfer::Act() {
    if (state == State::MoveToUp) {
        Ride(yUp, cooldownUp, State::CooldownUp, State::MoveToDown);
    } else if (state == State::MoveToDown) {
        Ride(yDown, cooldownDown, State::CooldownDown, State::MoveToUp);
    } else if ((timerMove -= GameController::deltaTime) <= 0) {
        state = state == State::CooldownUp ? State::MoveToDown : State::MoveToUp;
    }
    Octopus::Act();
}

void Surfer::Ride(float y, float seconds, State pause, State back) {
    // A tick that moves returns here, so arrival is dealt with in a later one.
    if (pos.y != y) return MoveTo({pos.x, MoveTowards(pos.y, y, speed * GameController::deltaTime)});
    timerMove = seconds;
    state = seconds > 0 ? pause : back;
}
