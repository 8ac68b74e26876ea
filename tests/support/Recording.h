#pragma once

#include <Tolvaneer/Video/TolvVideo.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/Pictures.h"

namespace Tolvaneer::Tests {

// With AVX-512, x264 gives the same bytes for the same frames only at multiples of this width.
inline constexpr std::uint32_t kRepeatableWidth = 128;

inline Video::H264Option H264Of(std::uint32_t width, std::uint32_t height, float frameRate = 25)
{
    Video::H264Option option;
    option.frameRate = frameRate;
    option.width = width;
    option.height = height;
    return option;
}

// Takes the option by value, so that a test can make it on the spot.
template <class Option>
void Open(Video::TolvVideo& video, const char* name, Option option)
{
    video.Open(name, option);
}

inline void AppendAll(Video::TolvVideo& video, const std::vector<Picture>& pictures)
{
    for (const Picture& picture : pictures)
        video.Append(ToImage(picture));
}

template <class Option>
void Record(const char* name, Option option, const std::vector<Picture>& pictures,
            unsigned maximumMegabytes = 0)
{
    Video::TolvVideo video;
    video.SetMaximumFileSize(maximumMegabytes);
    video.Open(name, option);
    AppendAll(video, pictures);
    video.Close();
}

// "Operation: message" for the failure of the AVI writer that the action throws.
template <class Action>
std::string FailureOf(Action action)
{
    try {
        action();
    } catch (const Exception& failure) {
        const std::string scope = "Tolvaneer::Video::AVIWriter::";
        std::string function = failure.GetFunctionName();
        EXPECT_THAT(function, testing::StartsWith(scope));
        EXPECT_STREQ(failure.GetFileName(), "AVIWriter");
        EXPECT_EQ(static_cast<int>(failure.GetError()), -1001);
        return function.erase(0, scope.size()) + ": " + failure.GetErrorMessage();
    }
    return "no failure";
}

#define EXPECT_FAILURE(statement, text) EXPECT_EQ(FailureOf([&] { statement; }), text)

inline const std::string kNoFileOpen =
    "AVIAppend: Parameter is not initialized. AVIFilePointer is NULL";

// The options of the recordings in numbered files, for typed tests.
using NumberedKinds = testing::Types<Video::AVIOption, Video::MJPGOption>;

}  // namespace Tolvaneer::Tests
