/*
 * Formats diagnostic texts and passes log lines on to LoggerWrapper by level. The builders only
 * return text; logging it is a separate call, so the same text can serve elsewhere.
 */
#include "diagnostics/Trace.h"

#include <Tolvaneer/LoggerWrapper.h>

#include <cstdarg>
#include <cstdio>
#include <sstream>
#include <utility>

namespace Tolvaneer::Video {

std::string BuildTraceMessage(int line, const char* file, const char* function,
                              const char* /*date*/, const char* /*time*/, const char* message,
                              int code)
{
    std::stringstream text;
    text << "Tolv Trace: " << file << "line " << line << ", " << function << ": "
         << "Message = " << message << " Code = " << code;
    return text.str();
}

std::string BuildGenICamMessage(const char* name, const char* value)
{
    std::stringstream text;
    // Name "Width" and value "640" give "GenICam::Width= 640".
    text << "GenICam::" << name << "= " << value;
    return text.str();
}

const char* FormatString(const char* format, ...)
{
    static char buffer[512];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return buffer;
}

void LogError(std::string text)
{
    LoggerWrapper::LoggingError(std::move(text));
}

void LogWarning(std::string text)
{
    LoggerWrapper::LoggingWarning(std::move(text));
}

void LogInfo(std::string text)
{
    LoggerWrapper::LoggingInfo(std::move(text));
}

void LogDebug(std::string text)
{
    LoggerWrapper::LoggingDebug(std::move(text));
}

}  // namespace Tolvaneer::Video
