/*
 * Carries a failure's site, text and code from the throw to the handler. The constructor copies
 * all strings into one shared block, and the getters return pointers into it, which last as long
 * as some copy of the exception does.
 */
#include <Tolvaneer/Exception.h>

#include <string>

#include "core/CoreFailure.h"

namespace Tolvaneer {
namespace {

// Constructing a std::string from null is undefined, so null becomes empty text.
std::string CopyOf(const char* text)
{
    return text ? text : "";
}

}  // namespace

struct Exception::Details {
    int line;
    std::string file;
    std::string function;
    std::string date;
    std::string time;
    std::string message;
    Error code;
    // Built from message and code, so it must stay declared after both. "Bad size" with code -5
    // reads "Bad size [-5]".
    std::string what = message + " [" + std::to_string(static_cast<int>(code)) + "]";
};

Exception::Exception(int line, const char* file, const char* function, const char* date,
                     const char* time, const char* message, Error code)
    : details(std::make_shared<Details>(Details{line, CopyOf(file), CopyOf(function), CopyOf(date),
                                                CopyOf(time), CopyOf(message), code}))
{
}

// Copying only shares the block, so it allocates nothing and cannot throw while an exception is in
// flight.
Exception::Exception(const Exception& other) noexcept = default;
Exception& Exception::operator=(const Exception& other) noexcept = default;
Exception::~Exception() = default;

const char* Exception::what() const noexcept
{
    return details->what.c_str();
}

const char* Exception::GetErrorMessage() const noexcept
{
    return details->message.c_str();
}

Error Exception::GetError() const noexcept
{
    return details->code;
}

int Exception::GetLineNumber() const noexcept
{
    return details->line;
}

const char* Exception::GetFileName() const noexcept
{
    return details->file.c_str();
}

const char* Exception::GetFunctionName() const noexcept
{
    return details->function.c_str();
}

const char* Exception::GetBuildDate() const noexcept
{
    return details->date.c_str();
}

const char* Exception::GetBuildTime() const noexcept
{
    return details->time.c_str();
}

void ThrowCoreFailure(Error code, const char* message, const char* function, const char* file,
                      int line)
{
    // The date and time are those of compiling this code, not the caller's.
    throw Exception(line, file, function, __DATE__, __TIME__, message, code);
}

}  // namespace Tolvaneer
