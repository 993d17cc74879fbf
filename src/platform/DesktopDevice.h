// A desktop computer as the game's device: its clock, its time zone and its browser.
#pragma once

#include <filesystem>

#include "engine/outside/Device.h"

class DesktopDevice : public Device {
public:
    /// The user's standard place for the game's data.
    static std::filesystem::path DataFolder();

    LocalTime Now() const override;
    LocalTime ToLocal(std::chrono::sys_seconds utc) const override;
    /// Every service works without a network.
    bool Online() const override { return true; }
    /// Only web, mail and store links: a link may come from a pushed message.
    void OpenUrl(const std::string& url) final;
    std::string AppVersion() const override;
    std::string AppIdentifier() const override { return "org.bramblehop.game"; }

protected:
    /// Hands a link that has been checked to the user's browser or mail program.
    virtual void Launch(const std::string& url);
};
