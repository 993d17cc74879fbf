#include "core/flow/TimeManager.h"

#include <fmt/format.h>

#include "core/kit/Debug.h"
#include "engine/base/DateText.h"
#include "engine/base/JsonNode.h"
#include "engine/outside/Outside.h"

namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;
/// The end of the year 9999.
constexpr int64_t kLastTimestamp = 253'402'300'799'999;

/// Empty for an answer that holds no record.
std::optional<int64_t> ReadTimestamp(std::string_view body) {
    if (body.empty()) return std::nullopt;
    const JsonNode answer = JsonNode::Parse(body);
    if (answer.IsNull()) return std::nullopt;
    const auto member = answer.Find("timestamp");
    if (!member) throw JsonFault("no timestamp");
    int64_t timestamp = 0;
    member->Read(timestamp);
    if (timestamp < 0 || timestamp > kLastTimestamp) throw JsonFault("a timestamp out of range");
    return timestamp;
}

}  // namespace

void TimeManager::Awake() {
    instance = this;
    timeReady = false;
    dateTime = {};
    Object().KeepAcrossScenes();
}

void TimeManager::GetTime(Callback<> get) {
    if (get) callback = std::move(get);
    auto* http = Outside::Find<HttpClient>();
    if (!http || url.empty()) return Fail("no time service is set");
    http->Get(url, {this, &TimeManager::OnResult});
}

void TimeManager::OnResult(const HttpResult& result) {
    if (!result.Ok()) return Fail(result.failure);
    try {
        Succeed(ReadTimestamp(result.body));
    } catch (const JsonFault& fault) {
        Fail(fault.what());
    }
}

void TimeManager::Succeed(std::optional<int64_t> timestamp) {
    timeReady = true;
    messageDebug = "Get TimeManager SUCCESS";
    DEBUG::Log(messageDebug);
    if (!timestamp) return DEBUG::LogError("TimeManager HttpBinResponse result == null");
    time = *timestamp / kMillisecondsPerSecond;
    dateTime = Device::Current().ToLocal(std::chrono::sys_seconds(std::chrono::seconds(time)));
    RunCallback();
    DEBUG::LogError(fmt::format("TimeManager date : {}", DateText(dateTime).View()));
}

void TimeManager::Fail(std::string_view reason) {
    timeReady = false;
    RunCallback();
    messageDebug = "Get TimeManager FAIL";
    DEBUG::LogError(fmt::format("{} ({})", messageDebug, reason));
}

void TimeManager::RunCallback() {
    std::exchange(callback, nullptr)();
}
