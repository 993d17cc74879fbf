/*
 * Turns each event into one line of JSON and appends it to a file that is opened at the first
 * write and set aside when full. LogEvent builds the line, ContinueSession moves the session's
 * clock along, and Append rotates and writes. A failed write closes the descriptor, so the next
 * event tries to open the file afresh.
 */
#include "platform/services/FileAnalytics.h"

#include <fcntl.h>
#include <sys/uio.h>

#include "engine/Engine.h"
#include "engine/base/DateText.h"
#include "engine/base/Log.h"
#include "engine/store/Store.h"

FileAnalytics::FileAnalytics(const std::filesystem::path& dataFolder, Observer observer)
    : observer(std::move(observer)) {
    if (!dataFolder.empty()) file = dataFolder / "analytics.jsonl";
}

void FileAnalytics::CheckDependencies(Callback<DependencyStatus> done) {
    Engine::Current().mailbox.MakeSender().Post([done] { done(DependencyStatus::Available); });
}

void FileAnalytics::SetSessionRules(std::chrono::seconds minimum, std::chrono::seconds timeout) {
    shortestSession = minimum;
    sessionTimeout = timeout;
    sessionStart = lastEvent = Device::Current().Now();
}

void FileAnalytics::LogEvent(std::string_view name, const std::optional<Parameter>& parameter) {
    if (!collecting) return;
    if (observer) observer(name);
    if (file.empty()) return;

    const Device::LocalTime now = Device::Current().Now();
    json.Clear();
    json.Open('{').Member("time", DateText(now).View()).Member("event", name);
    if (parameter) {
        json.Name("parameters").Open('{');
        std::visit([&](auto value) { json.Member(parameter->name, value); }, parameter->value);
        json.Close('}');
    }
    // A new session starts at age zero: with a minimum of 10 s, its events carry no "session"
    // until 10 s after its first.
    if (ContinueSession(now)) json.Member("session", DateText(sessionStart).View());
    Append(json.Close('}').Text());
}

bool FileAnalytics::ContinueSession(Device::LocalTime now) {
    // The exchange compares with the previous event and stores this one in the same step, so the
    // timeout measures silence, not the session's length.
    if (now - std::exchange(lastEvent, now) > sessionTimeout) sessionStart = now;
    return now - sessionStart >= shortestSession;
}

void FileAnalytics::Append(const std::string& line) {
    if (!Store::MayWriteDataFolder()) return;
    if (!out) Open();
    // The line's end is not in the sum, hence >=: at size 524000 a line of 287 bytes just fits
    // with its end, and one of 288 rotates.
    if (size + line.size() >= kMaxBytes) {
        out = Descriptor();
        std::error_code error;
        std::filesystem::rename(file, file.parent_path() / "analytics.old.jsonl", error);
        // After a failed rename `out` stays closed, so the line is dropped and counts as a failed
        // write.
        if (!error) Open();
    }
    // One call, so that a line and its end are never apart.
    char end[] = "\n";
    iovec parts[]{{const_cast<char*>(line.data()), line.size()}, {end, 1}};
    const bool written = out && writev(out.Get(), parts, int(std::size(parts))) == ssize_t(line.size() + 1);
    size += line.size() + 1;

    // Only the first failure in a row is logged; a success arms the warning again.
    const bool failedBefore = std::exchange(failing, !written);
    if (failing) out = Descriptor();
    if (failing && !failedBefore) Log::Warning("analytics: cannot write " + file.string());
}

void FileAnalytics::Open() {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    size = std::filesystem::file_size(file, error);
    // On an error file_size returns the largest value, which would force a rotation.
    if (error) size = 0;
    // Nothing that the game starts, such as the opener of a link, may hold the file; and a pipe at its name
    // must not hold up the game.
    out = Descriptor(open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666));
}
