/*
 * Passes each call on a handle to the `TweenState` behind it. The setters go through `With`, which
 * writes one field and returns the handle for chaining; a handle whose tween is over ignores them.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

template <class Field>
Tween Tween::With(Field TweenState::*field, Field value) const {
    if (*this) state.Get()->*field = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&TweenState::ease, ease);
}
// The delay is subtracted anew on each step, so changing it later shifts a running tween.
Tween Tween::SetDelay(float seconds) const {
    return With(&TweenState::delay, seconds);
}
Tween Tween::SetLoops(int count, LoopType type) const {
    return With(&TweenState::loops, count).With(&TweenState::loopType, type);
}
Tween Tween::SetClock(Clock clock) const {
    return With(&TweenState::clock, clock);
}
Tween Tween::SetTimeScale(float scale) const {
    return With(&TweenState::timeScale, scale);
}
Tween Tween::KeepAlive() const {
    return With(&TweenState::keepAlive, true);
}
// There is one callback: a second call, or a `co_await`, replaces the first.
Tween Tween::OnComplete(Callback<> callback) const {
    return With(&TweenState::onComplete, std::move(callback));
}
// A completed tween that was kept alive stays still until `Rewind` has been called too.
Tween Tween::Play() const {
    return With(&TweenState::playing, true);
}
Tween Tween::Pause() const {
    return With(&TweenState::playing, false);
}
void Tween::Kill() const {
    With(&TweenState::killed, true);
}

// Bypasses clock and time scale, and may run the completion callback before it returns.
void Tween::Skip(float seconds) const {
    if (*this) state->Advance(seconds);
}

void Tween::Rewind() const {
    if (*this) state->Rewind();
}

bool Tween::Playing() const {
    return *this && state->playing;
}
Tween::operator bool() const {
    return state && !state->Over();
}
