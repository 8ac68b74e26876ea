#pragma once

#include <Tolvaneer/Exception.h>

namespace Tolvaneer {

// Throws the core library's own failures, with the caller's place as the site.
[[noreturn]] void ThrowCoreFailure(Error code, const char* message,
                                   const char* function = __builtin_FUNCTION(),
                                   const char* file = __builtin_FILE(),
                                   int line = __builtin_LINE());

}  // namespace Tolvaneer
