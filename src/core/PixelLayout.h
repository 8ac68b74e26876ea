#pragma once

#include <Tolvaneer/PixelFormat.h>

#include <cstddef>
#include <cstdint>

namespace Tolvaneer {

// What the core library knows of a pixel format.
struct PixelLayout {
    std::size_t bytesPerPixel = 0;
    void (*rowToBgr)(const std::uint8_t* row, std::uint8_t* bgr, std::size_t width) = nullptr;
};

// An empty layout for a format that PixelFormatEnums does not name.
PixelLayout LayoutOf(PixelFormatEnums format);

}  // namespace Tolvaneer
