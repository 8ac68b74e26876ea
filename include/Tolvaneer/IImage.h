#pragma once

#include <Tolvaneer/Export.h>
#include <Tolvaneer/PixelFormat.h>

#include <cstdint>

namespace Tolvaneer {

class ImagePtr;

/// An image: rows of pixels in memory, the top row first.
class TOLVCORE_API IImage {
public:
    virtual ~IImage() = default;

    /// Returns a copy with packed rows in `format`, which must be `Bgr24`. 16-bit grey keeps its
    /// high byte and alpha is dropped. Throws `Exception` for any other target, for a source
    /// format that `PixelFormatEnums` does not name, and for an image without data.
    virtual ImagePtr Convert(PixelFormatEnums format, ColorProcessingAlgorithm algorithm) const = 0;

    /// The first byte of the top row; null for an image without data.
    virtual void* GetData() const = 0;
    virtual std::uint64_t GetWidth() const = 0;
    virtual std::uint64_t GetHeight() const = 0;
    /// Bytes from the start of one row to the start of the next.
    virtual std::uint64_t GetStride() const = 0;
    /// 0 for a format that `PixelFormatEnums` does not name.
    virtual std::uint64_t GetBitsPerPixel() const = 0;
    /// Bytes of all pixels, without the rows' padding.
    virtual std::uint64_t GetImageSize() const = 0;
    /// Bytes of all rows with their padding: the stride times the height.
    virtual std::uint64_t GetBufferSize() const = 0;
    virtual PixelFormatEnums GetPixelFormat() const = 0;

    IImage& operator=(const IImage&) = default;
    IImage(const IImage&) = default;

protected:
    IImage() = default;
};

}  // namespace Tolvaneer
