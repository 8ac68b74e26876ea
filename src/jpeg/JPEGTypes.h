#pragma once

#include <array>
#include <cstdint>

namespace Tolvaneer::Video {

// The results of both adapters.
enum JPEGStatus : int {
    kJPEGOk = 0,
    kJPEGNoBuffer = 1,
    kJPEGFailed = -2,
    kJPEGQualityTooHigh = -7,
};

enum class CodingMode : std::uint32_t {
    Baseline = 1,
    ExtendedSequential = 2,
    Progressive = 3,
    Lossless = 4,
};

// A colour kind as the adapters' parameters number it.
enum class ImageColor : std::uint32_t {
    None = 0,
    Grey = 1,
    Rgb = 2,
    Bgr = 3,
    YCbCr = 4,
    Cmyk = 5,
    Ycck = 6,
    Bgra = 7,
    Rgba = 8,
};

// A colour kind as the descriptions handed to the codec number it.
enum class JPEGColor : std::uint32_t {
    None = 0,
    Grey = 1,
    Rgb = 3,
    Bgr = 4,
    Rgba = 5,
    Bgra = 6,
    YCbCr = 10,
    Cmyk = 11,
    Ycck = 13,
};

// Each gives None for a code that it does not know.
JPEGColor ImageColorToJPEGColor(ImageColor color);
ImageColor JPEGColorToImageColor(JPEGColor color);

// The settings of either adapter, and what the decoder records of a stream: 44 words without gaps.
// Those that go by their position are only stored.
struct JPEGParamBlock {
    std::uint32_t field0;
    std::uint32_t quality;
    std::uint32_t field2;
    std::uint32_t field3;
    std::uint32_t field4;
    std::uint32_t field5;
    std::uint32_t commentLength;
    std::uint32_t secondSetting;
    std::array<std::uint8_t, 128> comment;  // Without a terminator.
    CodingMode codingMode;
    ImageColor color;
    std::uint32_t field42;
    std::uint32_t dctScale;
};
static_assert(sizeof(JPEGParamBlock) == 44 * sizeof(std::uint32_t));

}  // namespace Tolvaneer::Video
