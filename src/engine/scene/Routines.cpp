/*
 * Starts coroutines and delayed calls for components and wakes them when they are due. Start runs
 * a routine at once up to its first wait; after that RunDue wakes those that wait on time, and
 * RunEndOfFrame those that wait for the frame's end. Stopping only marks a record as ended, and
 * RunEndOfFrame erases such records after its last Resume.
 */
#include "engine/scene/Routines.h"

#include "engine/scene/RunningRoutine.h"

Routines::Routines() = default;
Routines::~Routines() = default;

RoutineHandle Routines::Start(const Component& owner, Routine routine) {
    RunningRoutine& started = *running.emplace_back(std::make_unique<RunningRoutine>());
    started.owner = &owner;
    started.innermost = routine.frame;
    // Must come before Resume, since the first wait finds its record through the promise.
    routine.frame.promise().running = &started;
    started.routine = std::move(routine);
    started.Resume();
    return RoutineHandle(started);
}

void Routines::StopAll(const Component& owner) {
    for (const auto& routine : running) routine->ended |= routine->owner == &owner;
}

void Routines::Invoke(const Component& owner, float seconds, Callback<> call) {
    delayed.push_back({&owner, Time::Now() + seconds, Time::Tick(), std::move(call)});
}

void Routines::CancelInvokes(const Component& owner) {
    for (DelayedCall& entry : delayed) {
        // Emptied, not erased, so that a call made from RunDue can cancel others without shifting
        // the list under its index.
        if (entry.owner == &owner) entry.call = {};
    }
}

// Both lists are walked by index, because what runs may add to them.
void Routines::RunDue() {
    for (size_t i = 0; i < delayed.size(); ++i) {
        // The tick check holds back calls added during this walk: one that invokes itself again
        // with zero seconds runs once a tick instead of keeping the loop going forever.
        if (delayed[i].tick < Time::Tick() && Time::Reached(delayed[i].time))
            std::exchange(delayed[i].call, {})();
    }
    std::erase_if(delayed, [](const DelayedCall& entry) { return !entry.call; });

    for (size_t i = 0; i < running.size(); ++i) {
        RunningRoutine& routine = *running[i];
        if (routine.wait.kind == Wait::Kind::Seconds && routine.sleepTick < Time::Tick() &&
            Time::Reached(routine.wakeTime, routine.wait.clock)) {
            routine.Resume();
        }
    }
}

void Routines::RunEndOfFrame() {
    // Chosen beforehand: a routine that asks for the frame's end during this phase means the next frame's.
    atEndOfFrame.clear();
    for (const auto& routine : running) {
        if (routine->wait.kind == Wait::Kind::EndOfFrame) atEndOfFrame.push_back(routine.get());
    }
    for (RunningRoutine* routine : atEndOfFrame) routine->Resume();
    std::erase_if(running, [](const auto& routine) { return routine->ended; });
}

void Routines::Clear() {
    running.clear();
    delayed.clear();
}
