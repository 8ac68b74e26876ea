#include <cstdio>
#include <string_view>

#include "AVIWriter/AVIWriter.h"
#include "AVIWriter/Operations.h"
#include "diagnostics/Messages.h"

namespace Tolvaneer::Video {
namespace {

constexpr std::size_t kLongestName = 1023;

}  // namespace

void AVIWriter::SetBaseFileName(const char* name)
{
    if (!name)
        Fail(kAVIOpen, OpenFileFailedMessage("(null)"));
    const std::string_view given = name;
    if (given.size() > kLongestName)
        Fail(kAVIOpen, OpenFileFailedMessage(name));

    // A dot before the last separator belongs to a directory.
    const std::size_t last = given.find_last_of("./\\");
    const bool hasExtension = last != std::string_view::npos && given[last] == '.';
    baseFileName = hasExtension ? given.substr(0, last) : given;
}

void AVIWriter::TakeNextFileName(const Operation& operation, const char* extension)
{
    char number[16];
    std::snprintf(number, sizeof number, "-%04d", fileNumber++);
    fileName = baseFileName + number + extension;
    if (fileName.size() > kLongestName)
        Fail(operation, OpenFileFailedMessage(fileName));
}

}  // namespace Tolvaneer::Video
