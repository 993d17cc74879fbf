// The pending reminder as reminder.json, where a desktop's own scheduler can pick it up.
#pragma once

#include <filesystem>

#include "engine/outside/ReminderClient.h"

class FileReminder : public ReminderClient {
public:
    /// With no folder nothing is written.
    explicit FileReminder(const std::filesystem::path& dataFolder);

    void Send(const Reminder& reminder) override;
    void CancelAll() override;

private:
    std::filesystem::path file;
};
