// The engine's log: one line a message, on standard error. Any thread may write.
#pragma once

#include <functional>
#include <string_view>

namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);
inline void Info(std::string_view message) {
    Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}

void SetEnabled(bool enabled);
/// Sends the lines somewhere else; an empty sink goes back to standard error.
void SetSink(Sink sink);

}  // namespace Log
