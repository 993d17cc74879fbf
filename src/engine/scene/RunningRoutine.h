// The scheduler's record of one started routine.
#pragma once

#include "engine/scene/Routine.h"

class Component;

class RunningRoutine final : public Tracked, public Recycled {
public:
    /// Runs to the next wait, unless the routine has ended.
    void Resume();
    void Sleep(Routine::Frame frame, Wait wait);

    const Component* owner = nullptr;
    Routine routine;
    Routine::Frame innermost;
    Wait wait;
    double wakeTime = 0;
    int64_t sleepTick = 0;
    int64_t sleeps = 0;  ///< Tells one wait from the next.
    bool ended = false;  ///< Its frames are freed later, because it may be the one that is running.
};
