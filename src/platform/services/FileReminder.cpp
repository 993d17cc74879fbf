#include "platform/services/FileReminder.h"

#include <fstream>

#include "engine/base/DateText.h"
#include "engine/base/JsonWriter.h"
#include "engine/base/Log.h"
#include "engine/outside/Device.h"

namespace {
/// The delay can come from the remote configuration, and must not overflow the clock.
constexpr std::chrono::seconds kLongestDelay = std::chrono::years(100);
}  // namespace

FileReminder::FileReminder(const std::filesystem::path& dataFolder) {
    if (!dataFolder.empty()) file = dataFolder / "reminder.json";
}

void FileReminder::Send(const Reminder& reminder) {
    if (file.empty()) return;
    const std::chrono::seconds delay = std::clamp(reminder.delay, std::chrono::seconds(0), kLongestDelay);
    const Color color = reminder.iconColor;
    JsonWriter json;
    json.Open('{').Member("due", DateText(Device::Current().Now() + delay).View());
    json.Member("delaySeconds", int64_t{delay.count()})
        .Member("title", reminder.title)
        .Member("text", reminder.text);
    json.Name("iconColor").Open('[').Value(color.r).Value(color.g).Value(color.b).Value(color.a).Close(']');
    json.Member("icon", reminder.icon).Member("silent", reminder.silent).Close('}');

    std::error_code ignored;  // The write below fails then.
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!(std::ofstream(file) << json.Text() << '\n' << std::flush))
        Log::Warning("reminder: cannot write " + file.string());
}

void FileReminder::CancelAll() {
    std::error_code ignored;  // The next reminder is written over it, or reports the trouble.
    std::filesystem::remove(file, ignored);
}
