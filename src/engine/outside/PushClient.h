// Messages that the game's operator sends to the device.
#pragma once

#include <map>
#include <string>

#include "engine/base/Callback.h"

class PushClient {
public:
    using Message = std::map<std::string, std::string>;

    virtual ~PushClient() = default;

    /// Both are called on the main thread. Messages wait until there is a subscriber.
    virtual void Subscribe(Callback<const std::string&> onToken, Callback<const Message&> onMessage) = 0;
    virtual void Unsubscribe() = 0;
};
