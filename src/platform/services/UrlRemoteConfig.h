// The remote configuration as one document at a URL: a JSON object of texts by key.
#pragma once

#include <map>

#include "engine/outside/HttpClient.h"
#include "engine/outside/RemoteConfigClient.h"

/// It neither caches nor throttles: every fetch is one request.
class UrlRemoteConfig : public RemoteConfigClient, public Tracked {
public:
    /// With no URL a fetch sends nothing, and completes with no values.
    explicit UrlRemoteConfig(std::string url) : url(std::move(url)) {}

    void SetDeveloperMode(bool /*on*/) override {}
    void Fetch(std::chrono::seconds cacheExpiry, Callback<Outcome> done) override;
    void ActivateFetched() override { active = fetched; }
    std::string Value(const std::string& key) const override;
    FetchInfo LastFetch() const override { return info; }

private:
    Outcome Take(const HttpResult& result);
    Outcome Fail(std::string_view reason);

    std::string url;
    std::map<std::string, std::string> fetched, active;
    FetchInfo info;
};
