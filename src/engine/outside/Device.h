// What the game asks of the device that it runs on.
#pragma once

#include <chrono>
#include <string>

class Device {
public:
    /// Local calendar time; a `clock` command or the player may move it either way.
    using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

    virtual ~Device() = default;

    /// The one installed with `Outside::Provide`; it must exist.
    static Device& Current();

    virtual LocalTime Now() const = 0;
    virtual LocalTime ToLocal(std::chrono::sys_seconds utc) const = 0;
    virtual bool Online() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    /// The game's version, as "1.0".
    virtual std::string AppVersion() const = 0;
    /// The game's package identifier.
    virtual std::string AppIdentifier() const = 0;
};
