// Texts by key, which the game's operator can change without a new build.
#pragma once

#include <chrono>
#include <string>

#include "engine/base/Callback.h"
#include "engine/outside/Device.h"

class RemoteConfigClient {
public:
    enum class Outcome { Completed, Cancelled, Faulted };
    enum class Status { None, Pending, Success, Failure, Throttled };
    struct FetchInfo {
        Status status = Status::None;
        Device::LocalTime fetchTime, throttledUntil;
    };

    virtual ~RemoteConfigClient() = default;

    /// Lifts the service's limit on how often it may be asked.
    virtual void SetDeveloperMode(bool on) = 0;
    /// Values younger than `cacheExpiry` need not be fetched again. `done` is called on the main thread, in
    /// a later tick.
    virtual void Fetch(std::chrono::seconds cacheExpiry, Callback<Outcome> done) = 0;
    /// Makes the fetched values the ones that `Value` reads.
    virtual void ActivateFetched() = 0;
    /// Empty when there is none.
    virtual std::string Value(const std::string& key) const = 0;
    virtual FetchInfo LastFetch() const = 0;
};
