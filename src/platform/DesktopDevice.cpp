/*
 * Supplies the data folder, local time and link opening from the system's environment, clock and
 * `xdg-open`. `Now` converts through `ToLocal`, and `OpenUrl` passes only links with an accepted
 * scheme on to `Launch`. Links that are refused or cannot be launched are logged, not thrown.
 */
#include "platform/DesktopDevice.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <thread>

#include <fmt/format.h>
#include <algorithm>
#include "engine/base/Log.h"

using namespace std::chrono;

std::filesystem::path DesktopDevice::DataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const auto chosen = variable("XDG_DATA_HOME");
    // A relative `XDG_DATA_HOME` is ignored like an unset one; a `HOME` of /home/me then gives
    // /home/me/.local/share/bramblehop.
    return (chosen.is_absolute() ? chosen : variable("HOME") / ".local/share") / "bramblehop";
}

Device::LocalTime DesktopDevice::Now() const {
    const auto now = floor<microseconds>(system_clock::now());
    const auto whole = floor<seconds>(now);
    // `ToLocal` takes whole seconds, so the fraction is put back afterwards.
    return ToLocal(whole) + (now - whole);
}

Device::LocalTime DesktopDevice::ToLocal(sys_seconds utc) const {
    const std::time_t moment = utc.time_since_epoch().count();
    std::tm local{};
    localtime_r(&moment, &local);
    // The offset is the one in force at that moment, daylight saving included: 12:00 UTC with 7200
    // seconds becomes 14:00.
    return LocalTime(utc.time_since_epoch() + seconds(local.tm_gmtoff));
}

void DesktopDevice::OpenUrl(const std::string& url) {
    const auto hasScheme = [&](std::string_view scheme) {
        return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    if (std::ranges::any_of(std::array{"https://", "http://", "mailto:", "market:"}, hasScheme)) {
        Launch(url);
    } else {
        Log::Warning(fmt::format("\"{}\" is no web, mail or store link, so it was not opened", url));
    }
}

std::string DesktopDevice::AppVersion() const {
    return APP_VERSION;
}

void DesktopDevice::Launch(const std::string& url) {
    std::string opener = "xdg-open", link = url;
    // The arguments must be writable, hence the local copies. No shell is involved, so the link
    // stays one argument whatever characters it holds.
    char* const arguments[] = {opener.data(), link.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
        return Log::Warning(fmt::format("cannot open {}: {}: {}", url, opener, std::strerror(error)));
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
