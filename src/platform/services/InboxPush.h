// Push messages as files: each *.json that is dropped into inbox/ is delivered once, and removed.
#pragma once

#include <filesystem>
#include <set>
#include <vector>

#include "engine/outside/PushClient.h"

/// A file that cannot be read, or is not an object of texts, is renamed to *.rejected.
class InboxPush : public PushClient, public Tracked {
public:
    /// With no folder there are no messages.
    explicit InboxPush(const std::filesystem::path& dataFolder);

    void Subscribe(Callback<const std::string&> onToken, Callback<const Message&> onMessage) override;
    void Unsubscribe() override { subscriber = nullptr; }

private:
    void Poll();
    std::vector<std::string> WaitingNames() const;
    void Take(const std::string& name);

    std::filesystem::path inbox;
    Callback<const Message&> subscriber;
    /// The length of each file that would not parse. While that changes, it is still being written.
    std::map<std::string, size_t> unfinished;
    /// Dealt with, but they could not be taken out of the inbox.
    std::set<std::string, std::less<>> stuck;
};
