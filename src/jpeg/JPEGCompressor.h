#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "jpeg/JPEGTypes.h"
#include "jpeg/Libjpeg.h"
#include "jpeg/MemoryOutput.h"

namespace Tolvaneer::Video {

// Rows of three 8-bit samples a pixel, which are read in place.
struct SourceImage {
    std::uint8_t* data;
    std::uint64_t width;
    std::uint64_t height;
    std::size_t stride;
    JPEGColor color;
};

// Writes baseline JPEGs: YCbCr without subsampling, the standard tables, always the same markers.
class JPEGCompressor {
public:
    // Creates the codec core unless there is one.
    void Init();

    // Fails without a core, for a size that libjpeg cannot take, and when the output is too small.
    [[nodiscard]] bool Compress(const SourceImage& image, std::uint32_t quality,
                                MemoryOutput& output);

    // No image of this size gives a longer JPEG, whatever its pixels and the quality.
    static std::uint64_t LargestOutput(std::uint64_t width, std::uint64_t height);

private:
    std::unique_ptr<LibjpegCore<jpeg_compress_struct>> core;
};

}  // namespace Tolvaneer::Video
