#pragma once

#include <cstdint>

namespace Tolvaneer::Video {

// The results of the MP4 writer and its media layer. Any other negative result is FFmpeg's.
enum MediaStatus : int {
    kMediaOk = 0,
    kMediaInvalidParameter = -876,
    kMediaOutOfOrder = -997,
    kMediaFailed = -999,
};

enum class ColorFormat { None = 0, Planar420 = 5 };
enum class StreamType { None = 0, H264 = 0x180 };

struct VideoStreamInfo {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    double frameRate = 0;
    std::uint32_t bitrate = 0;
    ColorFormat colorFormat = ColorFormat::None;
    StreamType streamType = StreamType::None;
};

}  // namespace Tolvaneer::Video
