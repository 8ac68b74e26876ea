#pragma once

namespace Tolvaneer::Video {

// Converts from an entry point's name where LogEvent is called, and so learns that line.
struct EventSite {
    EventSite(const char* entryPoint, int callerLine = __builtin_LINE())
        : function(entryPoint), line(callerLine)
    {
    }

    const char* function;
    int line;
};

[[gnu::format(printf, 2, 3)]] void LogEvent(EventSite site, const char* format, ...);

// Logs the message and returns the status.
inline int LogFailure(EventSite site, const char* message, int status)
{
    LogEvent(site, "%s", message);
    return status;
}

}  // namespace Tolvaneer::Video
