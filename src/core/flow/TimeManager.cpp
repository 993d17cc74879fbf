/*
 * Asks for the time when the component starts, converts the answer into whole seconds and a local
 * date, and reports through a callback that is used up by the call. The flag and the date are
 * static, so they can be read without the component.
 */
#include "core/flow/TimeManager.h"

#include <fmt/format.h>

#include "core/kit/Debug.h"
#include "engine/base/DateText.h"

namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;

}  // namespace

void TimeManager::Awake() {
    instance = this;
    timeReady = false;
    dateTime = {};
    Object().KeepAcrossScenes();
}

void TimeManager::GetTime(Callback<> get) {
    if (get) callback = std::move(get);
    httpService = std::make_unique<HttpTimeService>(url);
    httpService->Get({this, &TimeManager::Succeed}, {this, &TimeManager::Fail});
}

void TimeManager::Succeed(IHttpTimeInterface::Answer answer) {
    timeReady = true;
    messageDebug = "Get TimeManager SUCCESS";
    DEBUG::Log(messageDebug);
    if (!answer) return DEBUG::LogError("TimeManager HttpBinResponse result == null");
    // Integer division drops the fraction: 1999 ms becomes 1 s.
    time = answer->timestamp / kMillisecondsPerSecond;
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
    // The field is emptied before the call, so a callback that stores a new one through GetTime
    // does not have it wiped afterwards.
    std::exchange(callback, nullptr)();
}
