// Handle of a value that is being moved over time.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

enum class LoopType { Restart, Yoyo };

class TweenState;

/// A tween takes its start value when its delay ends, runs on game time and eases out unless told otherwise.
/// It goes on while its target is switched off, and dies with it. Once it has completed or been killed the
/// handle is false, and every call on it does nothing. `co_await` it to go on at the moment it completes.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(Ref<TweenState> state) : state(state) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetClock(Clock clock) const;
    Tween SetTimeScale(float scale) const;
    /// Keeps the tween after it has completed, so that it can be rewound.
    Tween KeepAlive() const;
    Tween OnComplete(Callback<> callback) const;

    Tween Play() const;
    Tween Pause() const;
    /// Moves a playing tween on by that much of its own time, at once.
    void Skip(float seconds) const;
    /// Back to the start, paused.
    void Rewind() const;
    /// Stops where it is, without completing.
    void Kill() const;

    bool Playing() const;
    explicit operator bool() const;

    bool await_ready() const { return !*this; }
    void await_suspend(Routine::Frame frame) const { OnComplete(Wait::UntilCalled(frame)); }
    void await_resume() const {}

private:
    template <class Field>
    Tween With(Field TweenState::*field, Field value) const;

    Ref<TweenState> state;
};
