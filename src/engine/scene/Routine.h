// Timed routines: coroutines that belong to a component and wait on time, frames and animations.
#pragma once

#include <coroutine>
#include <utility>

#include "engine/base/Callback.h"
#include "engine/base/Recycled.h"
#include "engine/base/Time.h"

class RunningRoutine;

/// What a routine function returns. Hand it to `Component::StartRoutine`, or `co_await` it from another
/// routine to run it as a step of that one. Take parameters by value, and write routines as member or free
/// functions: a lambda's captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type : Recycled {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }

        RunningRoutine* running = nullptr;
        Frame caller;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return !frame; }
    Frame await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend class Routines;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Names a started routine; false once that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> running) : running(running) {}

    explicit operator bool() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<RunningRoutine> running;
};

/// `co_await Wait::Seconds(0.5f)`. A wait is a plain value that any number of routines can share, and it
/// always lasts until the next tick at least (or, for the frame's end, until then).
struct Wait {
    enum class Kind { Seconds, EndOfFrame, Signal };

    static constexpr Wait Seconds(float seconds) { return {Kind::Seconds, seconds, Clock::Game}; }
    static constexpr Wait RealSeconds(float seconds) { return {Kind::Seconds, seconds, Clock::Real}; }
    static constexpr Wait NextFrame() { return RealSeconds(0); }
    static constexpr Wait EndOfFrame() { return {Kind::EndOfFrame}; }

    /// For writing other awaitables: puts the routine to sleep and gives the callback that wakes it on
    /// the spot. If that is never called, the routine sleeps until it is stopped.
    static Callback<> UntilCalled(Routine::Frame frame);

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
    constexpr bool operator==(const Wait&) const = default;

    Kind kind = Kind::Seconds;
    float seconds = 0;
    Clock clock = Clock::Game;
};
