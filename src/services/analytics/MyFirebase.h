// A smaller analytics front, for a build that wants events but no remote configuration.
#pragma once

#include "core/flow/Singleton.h"
#include "engine/outside/AnalyticsClient.h"

class MyFirebase : public Singleton<MyFirebase> {
public:
    bool isReady = false;

    void InitInAwake() override {}
    /// Both are dropped until it is ready.
    void SendLogEvent(std::string_view nameEvent) const;
    void SendEventAppOpen() const;

private:
    void Start() override;

    AnalyticsClient* analytics = nullptr;
};
