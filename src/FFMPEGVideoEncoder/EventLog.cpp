/*
 * Prints each event as one line on standard error, prefixed with the entry point and source line
 * that logged it.
 */
#include "FFMPEGVideoEncoder/EventLog.h"

#include <cstdarg>
#include <cstdio>

#include "FFMPEGVideoEncoder/FFMPEGVideoEncoder.h"

namespace Tolvaneer::Video {

void LogEvent(EventSite site, const char* format, ...)
{
    std::fprintf(stderr, "FFMPEGVideoEncoder:%s:%s:%d:%s > ", site.function, "FFMPEGVideoEncoder",
                 site.line, "Info");
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
    // Pushes the line out at once, even if the stream has been given a buffer.
    std::fflush(stderr);
}

void VarnexGreeting()
{
    LogEvent("VarnexGreeting", "Greetings.");
}

}  // namespace Tolvaneer::Video
