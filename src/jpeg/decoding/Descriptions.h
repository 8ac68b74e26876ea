#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "jpeg/JPEGTypes.h"

// How the decoder adapter and its codec describe a stream and a destination to each other.
namespace Tolvaneer::Video {

enum class SampleType { Unsigned8 = 0, Unsigned16 = 2 };

// One plane of interleaved samples.
struct DataOrder {
    SampleType sampleType = SampleType::Unsigned8;
    std::size_t pixelStep = 0;  // In samples.
    std::size_t lineStep = 0;   // In bytes.
};

// A channel's samples start at 0 and have as many bits as this maximum.
struct ValueRange {
    std::uint32_t maximum;
};

struct ColorSpec {
    JPEGColor color = JPEGColor::None;
    std::vector<ValueRange> ranges;
};

struct Sampling {
    std::size_t horizontal = 1;
    std::size_t vertical = 1;
};

struct SamplingGeometry {
    std::size_t width = 0;
    std::size_t height = 0;
    std::vector<Sampling> components;
};

struct DestinationImage {
    std::uint8_t* data = nullptr;
    DataOrder dataOrder;
    SamplingGeometry geometry;
    ColorSpec colorSpec;
};

struct DecoderParams {
    std::uint32_t dctScale = 0;  // Only 0, the full size, decodes.
    std::uint32_t secondSetting = 0;
    std::uint32_t thirdSetting = 0;
};

}  // namespace Tolvaneer::Video
