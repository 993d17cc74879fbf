// Reading a file named from outside, which may not be what its name says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

/// The text of the regular file at `file`, links followed, at most `maxBytes` of it. Nothing when nothing or
/// something else stands there: a pipe, a device, a folder, a link to nowhere. What was opened is what is
/// checked, and it is opened and read without waiting, so that no file can hold the caller up: a read that
/// would wait, as a kernel file does for its next message, is a failed read. Throws `std::system_error` when
/// the file cannot be opened or read, or it cannot be told what stands there, as behind a folder that may not
/// be entered.
std::optional<std::string> ReadPlainFile(const std::filesystem::path& file, size_t maxBytes = SIZE_MAX);
