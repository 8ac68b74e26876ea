#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace Tolvaneer::Video {

struct PictureSize {
    int width;
    int height;
};

// A YCbCr 4:2:0 picture: the luma, Cb and Cr planes, packed one after another in one buffer.
struct PlanarPicture {
    PictureSize imgSize;
    std::unique_ptr<std::uint8_t[]> buffer;
    std::array<std::uint8_t*, 3> yvuImage;
    std::array<int, 3> yvuStride;
};

// Converts B, G, R pixels by ITU-R BT.601 in studio range, taking chroma from the mean of each
// 2 x 2 block. Gives nothing without pixels, and for a size that is odd or below 2.
std::optional<PlanarPicture> ConvertToPlanar(const std::uint8_t* pixels, std::size_t stride,
                                             PictureSize imgSize);

}  // namespace Tolvaneer::Video
