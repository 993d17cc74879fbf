/*
 * Brings up analytics and the remote configuration through a chain of callbacks: Awake finds the
 * clients, Start has the dependencies checked, and success turns collection on and begins a fetch
 * whose records go into GameConfig. The static isReady gates the named events, while the currency
 * events need only a client. The free functions at the end spare callers from holding the
 * instance.
 */
#include "services/analytics/ProjectFirebase.h"

#include <fmt/format.h>

#include "core/config/GameConfig.h"
#include "core/kit/Debug.h"
#include "core/kit/Utillib.h"
#include "engine/base/DateText.h"
#include "engine/outside/Outside.h"
#include "services/analytics/Collection.h"
#include "services/analytics/RemoteRecords.h"

namespace {

using Parameter = AnalyticsClient::Parameter;
using Outcome = RemoteConfigClient::Outcome;
using Status = RemoteConfigClient::Status;

// Serves as the parameter's key in both currency events; the amount is its value.
constexpr std::string_view kCurrency = "coin";

/// Formats on the stack: events are sent in the middle of play.
template <class... Args>
void LogSent(fmt::format_string<Args...> format, Args&&... args) {
    // The buffer keeps a short line inside itself and takes heap memory only when the line
    // outgrows it.
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
    DEBUG::LogError({line.data(), line.size()});
}

}  // namespace

void ProjectFirebase::SendLogEvent(std::string_view nameEvent) const {
    if (!isReady) return;
    analytics->LogEvent(nameEvent, std::nullopt);
    LogSent("Send Event {}", nameEvent);
}

void ProjectFirebase::SendLogEvent(std::string_view nameEvent, std::string_view key,
                                   std::string_view param) const {
    if (!isReady) return;
    analytics->LogEvent(nameEvent, Parameter{key, param});
    LogSent("Send Event {} Key {} Param {}", nameEvent, key, param);
}

void ProjectFirebase::SpentVirtualCurrency(int value) {
    const auto send = [this, value] {
        analytics->LogEvent(AnalyticsClient::kSpendVirtualCurrency, Parameter{kCurrency, int64_t{value}});
    };
    // The client is tested before the routine starts, because `send` dereferences it without a
    // test.
    if (analytics) StartRoutine(Utillib::StartDelay(0, {this, send}));
}

void ProjectFirebase::EarnVirtualCurrency(double value) {
    const auto send = [this, value] {
        analytics->LogEvent(AnalyticsClient::kEarnVirtualCurrency, Parameter{kCurrency, value});
    };
    if (analytics) StartRoutine(Utillib::StartDelay(0, {this, send}));
}

void ProjectFirebase::Awake() {
    instance = this;
    // The flag is static and would otherwise keep the value that an earlier instance left.
    isReady = false;
    analytics = Outside::Find<AnalyticsClient>();
    remoteConfig = Outside::Find<RemoteConfigClient>();
    Object().KeepAcrossScenes();
}

void ProjectFirebase::Start() {
    // Taking the failure path records the status and logs it, and keeps InitializeFirebase, which
    // dereferences the client, from running.
    if (!analytics) return OnDependenciesChecked(DependencyStatus::UnavailableOther);
    analytics->CheckDependencies({this, &ProjectFirebase::OnDependenciesChecked});
}

void ProjectFirebase::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    isReady = status == DependencyStatus::Available;
    if (!isReady)
        return DEBUG::LogError(fmt::format("The app services are unavailable: status {}", int(status)));
    InitializeFirebase();
}

void ProjectFirebase::InitializeFirebase() {
    StartCollection(*analytics);
    // Without a remote configuration client nothing is fetched, and GameConfig keeps the values it
    // has.
    if (remoteConfig) FetchDataAsync();
}

void ProjectFirebase::FetchDataAsync() {
    DEBUG::Log("Fetching data...");
    remoteConfig->SetDeveloperMode(true);
    remoteConfig->Fetch(std::chrono::seconds(0), {this, &ProjectFirebase::FetchComplete});
}

void ProjectFirebase::FetchComplete(Outcome outcome) {
    if (outcome == Outcome::Completed) {
        // Activation comes before the records are read, so that ApplyRemoteRecords works on the
        // values just fetched.
        remoteConfig->ActivateFetched();
        DEBUG::Log("Fetch completed successfully!");
        ApplyRemoteRecords(*remoteConfig, *GameConfig::Instance);
    } else {
        DEBUG::Log(outcome == Outcome::Cancelled ? "Fetch canceled." : "Fetch encountered an error.");
    }

    // This part runs after a cancelled or failed fetch too, and logs what the client noted about
    // it. GameConfig is changed only in the branch above.
    const RemoteConfigClient::FetchInfo info = remoteConfig->LastFetch();
    switch (info.status) {
        case Status::Success:
            remoteConfig->ActivateFetched();
            return DEBUG::Log(fmt::format("Remote data loaded and ready (last fetch time {}).",
                                          DateText(info.fetchTime).View()));
        case Status::Throttled:
            return DEBUG::Log(fmt::format("Fetch throttled until {}", DateText(info.throttledUntil).View()));
        case Status::Failure: return DEBUG::Log("Fetch failed for unknown reason");
        case Status::Pending: return DEBUG::Log("Latest Fetch call still pending.");
        case Status::None: return;
    }
}

void SendLogEvent(std::string_view nameEvent) {
    // A missing instance ends the call here; an instance that is not ready yet drops the event in
    // its own method.
    if (ProjectFirebase::instance) ProjectFirebase::instance->SendLogEvent(nameEvent);
}

void SendLogEvent(std::string_view nameEvent, std::string_view key, std::string_view param) {
    if (ProjectFirebase::instance) ProjectFirebase::instance->SendLogEvent(nameEvent, key, param);
}
