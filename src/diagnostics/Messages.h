#pragma once

#include <cstdint>
#include <string>

// The texts of the recorder's failures. Applications and message catalogues match them letter for
// letter, so their pieces are joined exactly as they are, with or without a blank between.
namespace Tolvaneer::Video {

// The text in the language of the global locale's message catalogue, or unchanged without one.
std::string Translate(const char* text);

std::string NotInitializedMessage(std::string name);
std::string AlreadySetMessage(std::string name);
std::string OpenFileFailedMessage(std::string name);
std::string WriteFailedMessage();
std::string WriteFileFailedMessage(std::string name);
std::string UnsupportedFormatMessage(std::string detail);
std::string FrameTooLargeMessage();

// "Current" is the size of the recording and "Expected" that of the image that does not match it.
std::string ImageSizeMismatchMessage(std::string detail, std::uint32_t currentWidth,
                                     std::uint32_t currentHeight, std::uint32_t expectedWidth,
                                     std::uint32_t expectedHeight);
std::string ImageSizeMismatchMessage(std::string detail, std::int32_t currentWidth,
                                     std::int32_t currentHeight, std::int32_t expectedWidth,
                                     std::int32_t expectedHeight);

}  // namespace Tolvaneer::Video
