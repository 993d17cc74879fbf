/*
 * Reads versions as plain decimal numbers and compares them with the installed one, and filters
 * links by scheme. Nothing here throws on bad input: an unreadable version comes back empty and a
 * refused link as an empty string.
 */
#include "services/messages/UpdateNotice.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <memory>
#include "engine/outside/Device.h"

std::optional<double> UpdateNotice::ParseVersion(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    double version = 0;
    const char* end = std::to_address(text.end());
    const auto [stop, error] =
        std::from_chars(std::to_address(text.begin()), end, version, std::chars_format::fixed);
    // The whole text must be used up: "1.2.3" stops at its second point and is refused.
    if (error != std::errc() || stop != end || !std::isfinite(version)) return std::nullopt;
    return version;
}

bool UpdateNotice::IsNewer(std::string_view version) {
    const auto installed = ParseVersion(Device::Current().AppVersion());
    // An empty optional ranks below every number, so an unreadable announcement is not newer.
    // Without the check on installed, any readable one would be.
    return installed && ParseVersion(version) > installed;
}

std::string UpdateNotice::SafeLink(std::string_view link) {
    if (std::ranges::any_of(link, [](unsigned char c) { return std::iscntrl(c); })) return {};
    const auto lower = [](unsigned char c) { return char(std::tolower(c)); };
    for (const std::string_view scheme : {"http://", "https://", "market://"}) {
        // substr stops at the end of a short link, which then differs in length and fails to
        // match.
        if (std::ranges::equal(link.substr(0, scheme.size()), scheme, {}, lower)) return std::string(link);
    }
    return {};
}
