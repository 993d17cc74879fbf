// The game's tagged log, which can be switched off or echoed on screen. Main thread only.
#pragma once

#include <exception>
#include <string_view>

class Text;

namespace DEBUG {

/// `text` may be null. The log starts switched on, with nothing on screen.
void Init(Text* text, bool debug);

void Log(std::string_view message);
void Log(std::string_view tag, std::string_view message);
void LogWarning(std::string_view message);
void LogWarning(std::string_view tag, std::string_view message);
void LogError(std::string_view message);
void LogError(std::string_view tag, std::string_view message);
void LogException(const std::exception& exception);

void AppendTextDebug(std::string_view message, std::string_view type);
void ClearLog();

}  // namespace DEBUG
