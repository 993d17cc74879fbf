/*
 * Passes on only changes of state: `action` remembers the press, so `Animate` hears true and false
 * in turn.
 */
#include "core/effects/PressEffect.h"

#include "core/sound/SoundManager.h"

void PressEffect::OnPointerDown(const PointerEvent&) {
    if (std::exchange(action, true)) return;
    if (!ignoreSound) PlaySound(&SoundManager::ButtonClick);
    Animate(true);
}

void PressEffect::OnPointerUp(const PointerEvent&) {
    if (std::exchange(action, false)) Animate(false);
}
