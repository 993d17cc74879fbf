#include "platform/services/InboxPush.h"

#include <dirent.h>
#include <fmt/format.h>

#include <system_error>

#include "engine/Engine.h"
#include "engine/base/JsonNode.h"
#include "engine/base/Log.h"
#include "engine/base/PlainFile.h"
#include "engine/store/Store.h"

namespace {

constexpr int kTicksBetweenPolls = 20;
/// A flood of files is worked off over several polls, so that no tick is held up.
constexpr size_t kMostFilesPerPoll = 8;

struct PollTimer : System {
    PollTimer() : System(Phase::Input) {}
    void Tick() override {
        if (Time::Tick() % kTicksBetweenPolls == 1) poll();
    }

    Callback<> poll;
};

/// Just enough of a file for the parser to see that it is too long. A pipe or the like reads as empty.
std::string ReadStart(const std::filesystem::path& file) {
    return ReadPlainFile(file, JsonNode::kMaxBytes + 1).value_or("");
}

PushClient::Message ReadMessage(std::string_view text) {
    PushClient::Message message;
    for (const auto& [key, value] : JsonNode::Parse(text).Members()) value.Read(message[key]);
    return message;
}

}  // namespace

InboxPush::InboxPush(const std::filesystem::path& dataFolder) {
    if (!dataFolder.empty()) inbox = dataFolder / "inbox";
}

void InboxPush::Subscribe(Callback<const std::string&> onToken, Callback<const Message&> onMessage) {
    if (inbox.empty()) return;
    subscriber = std::move(onMessage);
    std::error_code ignored;  // An inbox that is not there is an empty one.
    std::filesystem::create_directories(inbox, ignored);
    Engine::The<PollTimer>().poll = {this, &InboxPush::Poll};
    // The token is the address that messages are sent to.
    Engine::Current().mailbox.MakeSender().Post([onToken, token = inbox.string()] { onToken(token); });
}

void InboxPush::Poll() {
    // Taking a file out of the inbox is a write into the folder, which may be another copy's now.
    if (!subscriber || !Store::MayWriteDataFolder()) return;
    std::vector<std::string> names = WaitingNames();
    std::ranges::sort(names);
    names.resize(std::min(names.size(), kMostFilesPerPoll));
    for (const std::string& name : names) Take(name);
}

// Not std::filesystem, which would allocate at every look into the empty inbox.
std::vector<std::string> InboxPush::WaitingNames() const {
    std::vector<std::string> names;
    DIR* folder = opendir(inbox.c_str());
    if (!folder) return names;
    while (const dirent* entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name.ends_with(".json") && !stuck.contains(name)) names.emplace_back(name);
    }
    closedir(folder);
    return names;
}

void InboxPush::Take(const std::string& name) {
    const std::filesystem::path file = inbox / name;
    std::string text, refusal;
    Message message;
    // A file that cannot be read is no message either, and the line gives the read's own reason.
    try {
        text = ReadStart(file);
        message = ReadMessage(text);
    } catch (const std::system_error& failure) {
        refusal = failure.what();
    } catch (const JsonFault& fault) {
        refusal = fault.what();
    }
    std::error_code error;
    if (refusal.empty()) {
        subscriber(message);
        std::filesystem::remove(file, error);
        if (error) Log::Warning(fmt::format("inbox: cannot remove {}", name));
    } else {
        const auto [length, firstTry] = unfinished.try_emplace(name, text.size());
        if (std::exchange(length->second, text.size()) != text.size() || firstTry) return;
        Log::Warning(fmt::format("inbox: {} is rejected: {}", name, refusal));
        std::filesystem::rename(file, inbox / (name + ".rejected"), error);
    }
    unfinished.erase(name);
    if (error) stuck.insert(name);
}
