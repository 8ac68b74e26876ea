/*
 * Logs a failure and throws it, building both from the same operation, line and message under
 * Error::Failed. Logging comes first because nothing after the throw would run.
 */
#include "diagnostics/Fail.h"

#include <Tolvaneer/Exception.h>

#include "diagnostics/Trace.h"

namespace Tolvaneer::Video {

void Fail(const Operation& operation, const std::string& message, int line)
{
    LogError(BuildTraceMessage(line, operation.file, operation.function, __DATE__, __TIME__,
                               message.c_str(), static_cast<int>(Error::Failed)));
    throw Exception(line, operation.file, operation.function, __DATE__, __TIME__, message.c_str(),
                    Error::Failed);
}

}  // namespace Tolvaneer::Video
