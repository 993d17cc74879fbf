// The game's front to the app services: it sends play events, and fetches the remote configuration.
#pragma once

#include <string_view>

#include "engine/outside/AnalyticsClient.h"
#include "engine/outside/RemoteConfigClient.h"
#include "engine/scene/Component.h"

class ProjectFirebase : public Component {
public:
    static inline Ref<ProjectFirebase> instance;
    /// Until the client has found what it needs, events are dropped.
    static inline bool isReady = false;

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    void SendLogEvent(std::string_view nameEvent) const;
    void SendLogEvent(std::string_view nameEvent, std::string_view key, std::string_view param) const;
    /// These two go out a frame later, ready or not.
    void SpentVirtualCurrency(int value);
    void EarnVirtualCurrency(double value);

private:
    void Awake() override;
    void Start() override;
    void OnDependenciesChecked(DependencyStatus status);
    void InitializeFirebase();
    void FetchDataAsync();
    void FetchComplete(RemoteConfigClient::Outcome outcome);

    AnalyticsClient* analytics = nullptr;
    RemoteConfigClient* remoteConfig = nullptr;
};

// These do nothing in a level that runs on its own.
void SendLogEvent(std::string_view nameEvent);
void SendLogEvent(std::string_view nameEvent, std::string_view key, std::string_view param);

namespace NameEventFirebase {
/// A format: the map's name, and the level's number in two digits.
inline constexpr char CLICK_BUTTON_PLAY_MAP[] = "CLICK_BUTTON_PLAY_MAP_{0}_LEVEL_{1}";
inline constexpr char CLICK_BUTTON_NEXT_THEMES[] = "CLICK_BUTTON_NEXT_THEMES";
inline constexpr char CLICK_BUTTON_BACK_THEMES[] = "CLICK_BUTTON_BACK_THEMES";
}  // namespace NameEventFirebase
