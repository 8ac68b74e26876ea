#pragma once

#include <string>
#include <vector>

#include "support/Pictures.h"

// FFmpeg's demuxers and decoders as the judge of what was written. Their errors fail the test.
namespace Tolvaneer::Tests {

struct DecodedVideo {
    std::string codec;
    std::string colors;  // The last frame's labels: "range matrix primaries transfer".
    std::vector<Picture> frames;
    std::vector<double> times;  // Of the packets, in seconds, sorted.
    std::vector<std::size_t> keyFrames;
};

DecodedVideo ReadVideo(const std::string& path);

// The sizes of the packets, without decoding them.
std::vector<std::size_t> ReadPacketSizes(const std::string& path);

}  // namespace Tolvaneer::Tests
