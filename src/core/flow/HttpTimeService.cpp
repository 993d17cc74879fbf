/*
 * Asks the time service with one GET and turns the reply into a call of `answered` or `failed`. A
 * failed request and a malformed body go to `failed` with their reason. An empty body or a JSON
 * null still counts as an answer, but one without a record.
 */
#include "core/flow/HttpTimeService.h"

#include "engine/base/JsonNode.h"
#include "engine/outside/HttpClient.h"
#include "engine/outside/Outside.h"

namespace {

/// The end of the year 9999.
constexpr int64_t kLastTimestamp = 253'402'300'799'999;

IHttpTimeInterface::Answer ReadAnswer(std::string_view body) {
    if (body.empty()) return std::nullopt;
    const JsonNode answer = JsonNode::Parse(body);
    if (answer.IsNull()) return std::nullopt;
    const auto member = answer.Find("timestamp");
    if (!member) throw JsonFault("no timestamp");
    int64_t timestamp = 0;
    member->Read(timestamp);
    // Both ends are allowed: 0 and `kLastTimestamp` pass, -1 does not.
    if (timestamp < 0 || timestamp > kLastTimestamp) throw JsonFault("a timestamp out of range");
    return HttpTimeResponse{timestamp};
}

}  // namespace

void HttpTimeService::Get(Callback<Answer> answered, Callback<std::string_view> failed) const {
    auto* http = Outside::Find<HttpClient>();
    if (!http || url.empty()) return failed("no time service is set");
    // Captures copies of the callbacks and not `this`, because the service may be gone when the
    // reply comes.
    const auto deliver = [answered, failed](const HttpResult& result) {
        if (!result.Ok()) return failed(result.failure);
        try {
            answered(ReadAnswer(result.body));
        } catch (const JsonFault& fault) {
            failed(fault.what());
        }
    };
    http->Get(url, Callback<const HttpResult&>::Unowned(deliver));
}
