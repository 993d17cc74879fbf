/*
 * Picks a title and text at random and hands them to the reminder client with a delay. Start does
 * this only while the stored NOTIFICATION value is 0, then sets it to 1, so later starts send
 * nothing as long as that value stays. Delay takes the test seconds or asks HoursUntilReminder for
 * whole hours.
 */
#include "services/messages/ProjectNotification.h"

#include <fmt/format.h>

#include "core/DataString.h"
#include "core/config/GameConfig.h"
#include "core/kit/Debug.h"
#include "engine/outside/Device.h"
#include "engine/outside/Outside.h"
#include "engine/outside/ReminderClient.h"
#include "engine/store/Store.h"

namespace {

constexpr int64_t kHoursPerDay = 24;
constexpr Color kIconColor{1, 0.3f, 0.15f, 1};

int HourOfDay() {
    const Device::LocalTime now = Device::Current().Now();
    return int(
        std::chrono::floor<std::chrono::hours>(now - std::chrono::floor<std::chrono::days>(now)).count());
}

std::chrono::seconds Delay(const GameConfig& config) {
    if (config.test) {
        DEBUG::LogError("Notification Test");
        return std::chrono::seconds(config.timeTestNotification);
    }
    const int64_t hour = ProjectNotification::HoursUntilReminder(config.percentNotification, HourOfDay());
    DEBUG::LogError(fmt::format("Notification Remote : {}", hour));
    return std::chrono::hours(hour);
}

}  // namespace

int64_t ProjectNotification::HoursUntilReminder(const PercentNotification& timing, int hourNow) {
    const int startTime = timing.notificationStartTime, endTime = timing.notificationEndTime;
    const int64_t waitTime = timing.notificationWaitTime * kHoursPerDay;
    if (hourNow >= startTime && hourNow <= endTime) return waitTime;
    // A window of 9 to 21, a wait of 2 days and hour 23 give 1 + 48 + a random 9 to 20. At hour 7
    // the first term is -7, which counts from the midnight just past.
    const int64_t untilMidnight = hourNow < startTime ? -hourNow : kHoursPerDay - hourNow;
    return untilMidnight + waitTime + Random::Decor().Range(startTime, endTime);
}

void ProjectNotification::Start() {
    const GameConfig& config = *GameConfig::Instance;
    const Notification& texts = config.infoNotification;
    auto* reminders = Outside::Find<ReminderClient>();
    if (Store::GetInt(DataString::NOTIFICATION) != 0 || !reminders || texts.title.empty()) return;

    // One index serves both lists, so content needs an entry for each title.
    const auto index = size_t(Random::Decor().Range(0, int(texts.title.size())));
    reminders->Send({Delay(config), texts.title[index], texts.content[index], kIconColor, "bell"});
    Store::SetInt(DataString::NOTIFICATION, 1);
}
