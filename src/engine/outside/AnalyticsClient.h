// What the game asks of an analytics service.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Callback.h"

enum class DependencyStatus { Available = 0, UnavailableOther = 7 };

class AnalyticsClient {
public:
    struct Parameter {
        std::string_view name;
        std::variant<std::string_view, int64_t, double> value;
    };

    // The events that the service knows by name.
    static constexpr std::string_view kAppOpen = "app_open";
    static constexpr std::string_view kEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr std::string_view kSpendVirtualCurrency = "spend_virtual_currency";

    virtual ~AnalyticsClient() = default;

    /// Whether the device has what the app services need; answered on the main thread, in a later tick.
    virtual void CheckDependencies(Callback<DependencyStatus> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// A session counts once it has lasted `minimum`, and ends after `timeout` without an event.
    virtual void SetSessionRules(std::chrono::seconds minimum, std::chrono::seconds timeout) = 0;
    virtual void LogEvent(std::string_view name, const std::optional<Parameter>& parameter) = 0;
};
