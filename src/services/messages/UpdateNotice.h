// The checks on what a push message announces.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace UpdateNotice {

/// A decimal number with a point, whatever the device's language; empty for anything else.
std::optional<double> ParseVersion(std::string_view text);
/// Whether that version is greater than the one that is running.
bool IsNewer(std::string_view version);
/// The link if it is http, https or market, else nothing: on a desktop, opening a path can run a program.
std::string SafeLink(std::string_view link);

}  // namespace UpdateNotice
