#pragma once

#include <string>

namespace Tolvaneer::Video {

// The names under which an operation reports its failures.
struct Operation {
    const char* file;
    const char* function;
};

// The one way to fail: logs the trace text, then throws Tolvaneer::Exception. Both carry the
// caller's line.
[[noreturn]] void Fail(const Operation& operation, const std::string& message,
                       int line = __builtin_LINE());

}  // namespace Tolvaneer::Video
