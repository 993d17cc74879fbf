/*
 * Funnels tagged messages into one writer, which sends the finished line to the engine's log and
 * then to the text on screen, if one was set. One switch mutes both. Exceptions go to the engine's
 * log alone.
 */
#include "core/kit/Debug.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/ui/Text.h"

namespace {

bool isDebug = true;
Ref<Text> onScreen;

void Write(Log::Level level, std::string_view type, std::string_view tag, std::string_view message) {
    // Tested before the formatting, so a muted log builds no text.
    if (!isDebug) return;
    fmt::memory_buffer buffer;
    // Tag "Utillib" and message "x" give "Utillib:", a tab and "x"; with an empty tag the message
    // stands alone.
    fmt::format_to(std::back_inserter(buffer), "{}{}{}", tag, tag.empty() ? "" : ":\t", message);
    const std::string_view line(buffer.data(), buffer.size());
    Log::Write(level, line);
    DEBUG::AppendTextDebug(line, type);
}

}  // namespace

void DEBUG::Init(Text* text, bool debug) {
    onScreen = text;
    isDebug = debug;
}

void DEBUG::Log(std::string_view message) {
    Log({}, message);
}

void DEBUG::Log(std::string_view tag, std::string_view message) {
    Write(::Log::Level::Info, "Log", tag, message);
}

void DEBUG::LogWarning(std::string_view message) {
    LogWarning({}, message);
}

void DEBUG::LogWarning(std::string_view tag, std::string_view message) {
    Write(::Log::Level::Warning, "LogWarning", tag, message);
}

void DEBUG::LogError(std::string_view message) {
    LogError({}, message);
}

void DEBUG::LogError(std::string_view tag, std::string_view message) {
    Write(::Log::Level::Error, "LogError", tag, message);
}

void DEBUG::LogException(const std::exception& exception) {
    if (isDebug) ::Log::Error(exception.what());
}

void DEBUG::AppendTextDebug(std::string_view message, std::string_view type) {
    // Entries pile up in the text until ClearLog empties it.
    if (isDebug && onScreen) onScreen->text += fmt::format("\n\n{}\n{}", type, message);
}

void DEBUG::ClearLog() {
    if (isDebug && onScreen) onScreen->text.clear();
}
