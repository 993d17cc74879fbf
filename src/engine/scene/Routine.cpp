/*
 * Passes control between nested coroutines and puts them to sleep. An awaited routine takes over
 * its caller's RunningRoutine, so whichever frame reaches a wait records itself there as the
 * innermost, and Resume goes on from that very frame. A finished frame hands control back to its
 * caller; the outermost has none and marks the record as ended.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/RunningRoutine.h"

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) const noexcept {
    if (frame.promise().caller) return frame.promise().caller;
    frame.promise().running->ended = true;
    return std::noop_coroutine();
}

Routine::Frame Routine::await_suspend(Frame caller) const {
    frame.promise().caller = caller;
    frame.promise().running = caller.promise().running;
    return frame;
}

RoutineHandle::operator bool() const {
    return running && !running->ended;
}

void RoutineHandle::Stop() const {
    if (running) running->ended = true;
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().running->Sleep(frame, *this);
}

Callback<> Wait::UntilCalled(Routine::Frame frame) {
    RunningRoutine* running = frame.promise().running;
    running->Sleep(frame, {Kind::Signal});
    // A loop's completion calls again in every round, which must not cut a later wait short.
    return {running, [running, sleep = running->sleeps] {
                if (running->sleeps == sleep) running->Resume();
            }};
}

void RunningRoutine::Resume() {
    // Emptied before resuming, because the resumed code stores its next wait in the same field;
    // clearing it afterwards would lose that wait.
    if (!ended && innermost) std::exchange(innermost, {}).resume();
}

void RunningRoutine::Sleep(Routine::Frame frame, Wait newWait) {
    ++sleeps;
    innermost = frame;
    wait = newWait;
    wakeTime = Time::Now(wait.clock) + wait.seconds;
    sleepTick = Time::Tick();
}
