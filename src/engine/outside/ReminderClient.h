// Notifications that the device shows later, when the game may not be running.
#pragma once

#include <chrono>
#include <string>

#include "engine/base/Math.h"

struct Reminder {
    std::chrono::seconds delay{};
    std::string title, text;
    Color iconColor;
    std::string icon;
    bool silent = false;
};

class ReminderClient {
public:
    virtual ~ReminderClient() = default;

    virtual void Send(const Reminder& reminder) = 0;
    virtual void CancelAll() = 0;
};
