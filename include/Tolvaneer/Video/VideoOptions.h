#pragma once

#include <Tolvaneer/Export.h>

#include <cstdint>

namespace Tolvaneer::Video {

/// Selects uncompressed AVI: 24-bit colour, every pixel exactly as appended.
struct AVIOption {
    /// Frames per second. A frame lasts a whole number of microseconds, from 1 to 2^32-1.
    float frameRate = 15.0F;
};

/// Selects Motion-JPEG AVI: each frame a baseline JPEG without chroma subsampling.
struct TOLVVIDEO_API MJPGOption {
    MJPGOption();

    /// Frames per second, as in `AVIOption`.
    float frameRate = 15.0F;
    /// JPEG quality from 1 to 100. 0 counts as 50, anything above 100 as 75.
    std::uint32_t quality = 75;
    std::uint32_t reserved[256] = {};
};

/// Selects H.264 in one AVI file: YUV 4:2:0, a key frame at least every 5 frames.
struct TOLVVIDEO_API H264Option {
    H264Option();

    /// Frames per second, cut to a whole number that must be from 1 to 1000.
    float frameRate = 15.0F;
    /// The size of every image appended. Both must be set: even, and at most 16384.
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    /// The target in bits per second, from 10 to 2^31-1.
    std::uint32_t bitrate = 1000000;
    std::uint32_t reserved[256] = {};
};

}  // namespace Tolvaneer::Video
