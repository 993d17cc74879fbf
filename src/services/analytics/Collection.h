// Turns analytics on, with the game's rules for what counts as a session.
#pragma once

#include "engine/outside/AnalyticsClient.h"

inline void StartCollection(AnalyticsClient& analytics) {
    constexpr std::chrono::seconds kShortestSession{10};
    constexpr std::chrono::minutes kSessionTimeout{30};
    analytics.SetCollectionEnabled(true);
    analytics.SetSessionRules(kShortestSession, kSessionTimeout);
}
