// Asks a time service for the time, once, as the game starts. The game's timers use the device's clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/flow/HttpTimeService.h"
#include "engine/outside/Device.h"
#include "engine/scene/Component.h"

class TimeManager : public Component {
public:
    static inline Ref<TimeManager> instance;
    static inline bool timeReady = false;
    static inline Device::LocalTime dateTime;

    std::string url;      ///< While it is empty, every request fails.
    Callback<> callback;  ///< Used once, when a request has been answered or has failed.
    int64_t time = 0;     ///< Seconds since 1970.
    std::string messageDebug;

    /// An empty `get` keeps the stored callback.
    void GetTime(Callback<> get);

private:
    void Awake() override;
    void Start() override { GetTime(nullptr); }
    void Succeed(IHttpTimeInterface::Answer answer);
    void Fail(std::string_view reason);
    void RunCallback();

    std::unique_ptr<IHttpTimeInterface> httpService;
};
