/*
 * Sends named events once a dependency check has succeeded. Start finds the client and requests
 * the check, whose answer sets isReady; the send methods test that flag alone, since it is set
 * here only when a client exists.
 */
#include "services/analytics/MyFirebase.h"

#include "core/kit/Debug.h"
#include "engine/outside/Outside.h"
#include "services/analytics/Collection.h"

void MyFirebase::SendLogEvent(std::string_view nameEvent) const {
    if (!isReady) return;
    analytics->LogEvent(nameEvent, std::nullopt);
    DEBUG::Log(Object().name, nameEvent);
}

void MyFirebase::SendEventAppOpen() const {
    if (isReady) analytics->LogEvent(AnalyticsClient::kAppOpen, std::nullopt);
}

void MyFirebase::Start() {
    analytics = Outside::Find<AnalyticsClient>();
    const auto onChecked = [this](DependencyStatus status) {
        isReady = status == DependencyStatus::Available;
        if (isReady) StartCollection(*analytics);
    };
    if (analytics) analytics->CheckDependencies({this, onChecked});
}
