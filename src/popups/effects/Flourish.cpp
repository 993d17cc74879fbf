/*
 * These routines chain scale and rotation tweens on the object passed in; an awaited tween holds
 * the next step back, and one that is not awaited runs beside it.
 */
#include "popups/effects/Flourish.h"

#include "core/sound/SoundManager.h"

Routine Flourish::PopIn(GameObject& button, float from, float seconds, bool silent) {
    button.SetActive(true);
    button.SetLocalScale(from);
    co_await Scale(button, 1.5f, seconds);
    if (!silent) PlaySound(&SoundManager::ButtonShow);
    co_await Scale(button, 1, seconds);
}

Routine Flourish::Swell(GameObject& object, float scale, float seconds) {
    co_await Scale(object, scale, seconds);
    co_await Scale(object, 1, seconds);
}

Routine Flourish::Wiggle(GameObject& button) {
    constexpr float kDegrees = 5, kBeat = 0.1f;
    // Checked once a round, so a button hidden midway still finishes that round.
    while (button.ActiveSelf()) {
        co_await Wait::RealSeconds(1);
        Scale(button, 1.1f, kBeat);
        co_await Rotate(button, -kDegrees, kBeat);
        // Twice the time for twice the angle: 10 degrees in 0.2 seconds keeps the pace of 5 in
        // 0.1.
        co_await Rotate(button, kDegrees, 2 * kBeat);
        Scale(button, 1, kBeat);
        co_await Rotate(button, 0, kBeat);
    }
}
