// Schedules, at every start, the one reminder that calls the player back.
#pragma once

#include <cstdint>

#include "core/config/ConfigRecords.h"
#include "engine/scene/Component.h"

class ProjectNotification : public Component {
public:
    /// Whole days, when the hour of the day is inside the window; otherwise on to a random hour inside it.
    static int64_t HoursUntilReminder(const PercentNotification& timing, int hourNow);

private:
    void Awake() override { Object().KeepAcrossScenes(); }
    void Start() override;
};
