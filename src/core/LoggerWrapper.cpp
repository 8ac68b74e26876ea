/*
 * Prefixes each message with its level and writes it to stderr as one line, flushed before the
 * call returns. All four levels share one helper, and none is filtered out here.
 */
#include <Tolvaneer/LoggerWrapper.h>

#include <cstdio>
#include <utility>

namespace Tolvaneer {
namespace {

void WriteLine(const char* level, std::string text)
{
    // One write, so that the lines of different threads do not mix.
    const std::string line = level + std::move(text) + '\n';
    // The explicit length writes the text whole, even past an embedded null character.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

void LoggerWrapper::LoggingError(std::string text)
{
    WriteLine("[Tolvaneer error] ", std::move(text));
}

void LoggerWrapper::LoggingWarning(std::string text)
{
    WriteLine("[Tolvaneer warning] ", std::move(text));
}

void LoggerWrapper::LoggingInfo(std::string text)
{
    WriteLine("[Tolvaneer info] ", std::move(text));
}

void LoggerWrapper::LoggingDebug(std::string text)
{
    WriteLine("[Tolvaneer debug] ", std::move(text));
}

}  // namespace Tolvaneer
