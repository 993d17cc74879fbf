// Runs the timed routines and the delayed calls.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/WorkList.h"
#include "engine/scene/Routine.h"

class Component;

class Routines {
public:
    Routines();
    // Defined in the source file, because destroying the records needs the complete
    // RunningRoutine.
    ~Routines();

    RoutineHandle Start(const Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void Invoke(const Component& owner, float seconds, Callback<> call);
    void CancelInvokes(const Component& owner);

    void RunDue();
    void RunEndOfFrame();
    void Clear();

private:
    // An empty call marks an entry as done or cancelled, to be erased by RunDue.
    struct DelayedCall {
        const Component* owner;
        double time;
        // When it was asked for; it runs in a later tick at the earliest.
        int64_t tick;
        Callback<> call;
    };

    // Held by pointer, so that a record keeps its address, which its promises store, while the
    // list grows.
    WorkList<std::unique_ptr<RunningRoutine>> running;
    WorkList<RunningRoutine*> atEndOfFrame;
    WorkList<DelayedCall> delayed;
};
