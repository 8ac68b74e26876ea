#pragma once

#include <string>

namespace Tolvaneer::Video {

// The log's text for a failure. The date and the time are not part of it.
std::string BuildTraceMessage(int line, const char* file, const char* function, const char* date,
                              const char* time, const char* message, int code);

std::string BuildGenICamMessage(const char* name, const char* value);

// Formats as printf does, up to 511 characters, into one static buffer: the next call overwrites
// the result, and two threads must not call it at once.
[[gnu::format(printf, 1, 2)]] const char* FormatString(const char* format, ...);

void LogError(std::string text);
void LogWarning(std::string text);
void LogInfo(std::string text);
void LogDebug(std::string text);

}  // namespace Tolvaneer::Video
