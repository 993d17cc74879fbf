/*
 * Fetches a JSON object and keeps its texts in two maps. Take fills `fetched`, while Value looks
 * only in `active`, so new values are seen after ActivateFetched and not before. Failures of the
 * request and of the parsing both end in Fail, which leaves the two maps alone.
 */
#include "platform/services/UrlRemoteConfig.h"

#include <fmt/format.h>

#include "engine/base/JsonNode.h"
#include "engine/base/Log.h"
#include "engine/outside/Outside.h"

namespace {

std::map<std::string, std::string> ReadTexts(std::string_view document) {
    std::map<std::string, std::string> texts;
    int skipped = 0;
    for (const auto& [key, value] : JsonNode::Parse(document).Members()) {
        try {
            value.Read(texts[key]);
        } catch (const JsonFault&) {
            // One value of the wrong kind does not cost the others.
            ++skipped;
        }
    }
    if (skipped > 0)
        Log::Warning(fmt::format("remote configuration: {} of its values are not texts", skipped));
    return texts;
}

}  // namespace

void UrlRemoteConfig::Fetch(std::chrono::seconds /*cacheExpiry*/, Callback<Outcome> done) {
    info.status = Status::Pending;
    const Callback<const HttpResult&> finish{this,
                                             [this, done](const HttpResult& result) { done(Take(result)); }};
    // An empty object takes the same way as a real reply, so Take succeeds and empties `fetched`.
    if (url.empty()) return Engine::Current().mailbox.MakeSender().Post([finish] { finish({.body = "{}"}); });
    Outside::Find<HttpClient>()->Get(url, finish);
}

std::string UrlRemoteConfig::Value(const std::string& key) const {
    const auto found = active.find(key);
    return found == active.end() ? std::string() : found->second;
}

RemoteConfigClient::Outcome UrlRemoteConfig::Take(const HttpResult& result) {
    if (!result.Ok()) return Fail(result.failure);
    try {
        // A parse that throws does so before the assignment, so the values of the last good fetch
        // survive.
        fetched = ReadTexts(result.body);
    } catch (const JsonFault& fault) {
        return Fail(fault.what());
    }
    info = {Status::Success, Device::Current().Now()};
    return Outcome::Completed;
}

RemoteConfigClient::Outcome UrlRemoteConfig::Fail(std::string_view reason) {
    Log::Warning(fmt::format("remote configuration: {}", reason));
    // The time in `info` is left as the last success set it.
    info.status = Status::Failure;
    return Outcome::Faulted;
}
