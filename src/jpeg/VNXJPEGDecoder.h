#pragma once

#include <Tolvaneer/IImage.h>

#include <cstdint>

#include "jpeg/JPEGTypes.h"
#include "jpeg/decoding/Descriptions.h"
#include "jpeg/decoding/JPEGDecompressor.h"
#include "jpeg/decoding/JPEGStream.h"

namespace Tolvaneer::Video {

// Decodes baseline, extended, progressive and lossless JPEGs of one or three components, and keeps
// what the last header said. An int result is a JPEGStatus.
class VNXJPEGDecoder {
public:
    virtual ~VNXJPEGDecoder() = default;

    // The count is only stored: decoding runs on the calling thread.
    int Init(std::int32_t threads);

    // Decodes the JPEG in the source's buffer into the destination's, keeping neither pointer.
    //
    // The destination's pixel format picks the channels and nothing else. A sample has one byte for
    // a precision P up to 8 and two above, and runs from 0 to 2^P - 1; alpha is always 255. Each
    // row is rounded up to a multiple of 4 bytes, whatever the destination's stride. A buffer too
    // small for that stays untouched; a damaged scan may leave part of a picture.
    int Decode(const IImage* source, IImage* destination);

protected:
    void RecordHeader(const JPEGStream& stream);
    void DescribeOutput(int precision, std::size_t channels);

    bool prepared = false;  // Whether a destination has been described since Init.
    std::int32_t threadCount = 1;
    JPEGDecompressor decoder;
    DataOrder dataOrder;
    ColorSpec colorSpec;  // The stream's.
    SamplingGeometry geometry;
    DestinationImage image;
    JPEGParamBlock params{};
    DecoderParams decoderParams;
    JPEGColor streamColor = JPEGColor::None;
    JPEGColor outputColor = JPEGColor::None;
};

}  // namespace Tolvaneer::Video
