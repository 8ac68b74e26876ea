#pragma once

#include <Tolvaneer/Export.h>

#include <string>

namespace Tolvaneer {

/// The log: each text becomes one line on the standard error stream. Safe on any thread.
class TOLVCORE_API LoggerWrapper {
public:
    LoggerWrapper() = default;
    LoggerWrapper(const LoggerWrapper&) = default;
    LoggerWrapper& operator=(const LoggerWrapper&) = default;
    virtual ~LoggerWrapper() = default;

    static void LoggingError(std::string text);
    static void LoggingWarning(std::string text);
    static void LoggingInfo(std::string text);
    static void LoggingDebug(std::string text);
};

}  // namespace Tolvaneer
