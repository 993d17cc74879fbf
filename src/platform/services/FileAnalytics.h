// Analytics that stay on the device: one line of JSON an event, in analytics.jsonl.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/base/Descriptor.h"
#include "engine/base/JsonWriter.h"
#include "engine/outside/AnalyticsClient.h"
#include "engine/outside/Device.h"

class FileAnalytics : public AnalyticsClient {
public:
    using Observer = std::function<void(std::string_view name)>;

    /// A file that is full becomes analytics.old.jsonl, in place of the one before.
    static constexpr size_t kMaxBytes = size_t{512} * 1024;

    /// With no folder nothing is written. The observer, if any, hears of every event.
    FileAnalytics(const std::filesystem::path& dataFolder, Observer observer);

    void CheckDependencies(Callback<DependencyStatus> done) override;
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetSessionRules(std::chrono::seconds minimum, std::chrono::seconds timeout) override;
    void LogEvent(std::string_view name, const std::optional<Parameter>& parameter) override;

private:
    /// Notes an event at that moment, and says whether its session has lasted long enough to count.
    bool ContinueSession(Device::LocalTime now);
    void Append(const std::string& line);
    void Open();

    std::filesystem::path file;
    Observer observer;
    bool collecting = true;
    std::chrono::seconds shortestSession{}, sessionTimeout{};
    Device::LocalTime sessionStart, lastEvent;

    Descriptor out;
    size_t size = 0;
    bool failing = false;
    JsonWriter json;
};
