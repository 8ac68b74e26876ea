/*
 * Composes failure texts from translated fixed phrases and the caller's untranslated names,
 * details and sizes. Translate is the single way to the message catalogue, and the size texts
 * bypass it.
 */
#include "diagnostics/Messages.h"

#include <boost/lexical_cast.hpp>
#include <boost/locale/message.hpp>
#include <locale>
#include <utility>

namespace Tolvaneer::Video {
namespace {

// The 64-bit parameters hold both the unsigned and the signed 32-bit sizes of the overloads below
// without changing a value.
std::string SizeText(std::int64_t width, std::int64_t height)
{
    return boost::lexical_cast<std::string>(width) + " x " +
           boost::lexical_cast<std::string>(height);
}

// Sizes 640 x 480 and 800 x 600 give "Current image W x H = 640 x 480Expected image W x H = 800 x
// 600."
std::string MismatchText(const std::string& currentSize, const std::string& expectedSize)
{
    return "Current image W x H = " + currentSize + "Expected image W x H = " + expectedSize + ".";
}

}  // namespace

std::string Translate(const char* text)
{
    // The literal is the lookup key, so rewording it loses its translation. The global locale is
    // fetched on each call, so a change takes effect with the next message.
    return boost::locale::translate(text).str(std::locale());
}

std::string NotInitializedMessage(std::string name)
{
    // The blank before the name belongs to the key; a translation has to keep it.
    return Translate("Parameter is not initialized. ") + std::move(name) + " is NULL";
}

std::string AlreadySetMessage(std::string name)
{
    return Translate("Parameter is already set. ") + std::move(name) + " was expected to be NULL.";
}

std::string OpenFileFailedMessage(std::string name)
{
    return Translate("Failed to open file ") + std::move(name) + ".";
}

std::string WriteFailedMessage()
{
    return Translate("Failed to write file.");
}

std::string WriteFileFailedMessage(std::string name)
{
    return Translate("Failed to write file ") + std::move(name) + ".";
}

std::string UnsupportedFormatMessage(std::string detail)
{
    // Nothing is put between the parts, so the detail must bring its own trailing blank, as the
    // one in FrameTooLargeMessage does.
    return std::move(detail) + Translate("The image format is not supported.");
}

std::string FrameTooLargeMessage()
{
    return UnsupportedFormatMessage("The frame is too large for an AVI file. ");
}

std::string ImageSizeMismatchMessage(std::string detail, std::uint32_t currentWidth,
                                     std::uint32_t currentHeight, std::uint32_t expectedWidth,
                                     std::uint32_t expectedHeight)
{
    return std::move(detail) + MismatchText(SizeText(currentWidth, currentHeight),
                                            SizeText(expectedWidth, expectedHeight));
}

std::string ImageSizeMismatchMessage(std::string detail, std::int32_t currentWidth,
                                     std::int32_t currentHeight, std::int32_t expectedWidth,
                                     std::int32_t expectedHeight)
{
    return std::move(detail) + MismatchText(SizeText(currentWidth, currentHeight),
                                            SizeText(expectedWidth, expectedHeight));
}

}  // namespace Tolvaneer::Video
