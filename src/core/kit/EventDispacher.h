// Named events, for code that should not know who listens.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace EventName {
inline constexpr char ON_CHANGED_BALL[] = "ON_CHANGED_BALL";
}

/// Each list of argument types has a table of its own.
template <class... Args>
class EventDispacher {
public:
    /// Shared, because callbacks cannot be compared: the pointer is what `RemoveListener` looks for.
    using Handler = std::shared_ptr<const Callback<Args...>>;

    /// A handler that is added twice is called twice.
    static void AddListener(const std::string& eventType, Handler handler) {
        const std::scoped_lock lock(mutex);
        if (handler) eventTable[eventType].push_back(std::move(handler));
    }

    /// Removes its last occurrence.
    static void RemoveListener(const std::string& eventType, const Handler& handler) {
        const std::scoped_lock lock(mutex);
        auto& chain = eventTable[eventType];
        const auto last = std::find(chain.rbegin(), chain.rend(), handler);
        if (last != chain.rend()) chain.erase(std::next(last).base());
        if (chain.empty()) eventTable.erase(eventType);
    }

    /// Calls the handlers in the order of adding. They may add and remove listeners.
    static void Dispach(const std::string& eventType, Args... args) {
        for (const Handler& handler : CopyOfChain(eventType)) (*handler)(args...);
    }

private:
    static std::vector<Handler> CopyOfChain(const std::string& eventType) {
        const std::scoped_lock lock(mutex);
        const auto found = eventTable.find(eventType);
        return found == eventTable.end() ? std::vector<Handler>{} : found->second;
    }

    static inline std::mutex mutex;
    static inline std::map<std::string, std::vector<Handler>> eventTable;
};
