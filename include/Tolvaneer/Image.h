#pragma once

#include <Tolvaneer/Export.h>
#include <Tolvaneer/IImage.h>
#include <Tolvaneer/ImagePtr.h>
#include <Tolvaneer/PixelFormat.h>

#include <cstdint>

namespace Tolvaneer {

/// The core library's image. A copy of an `Image` shares its pixels.
class TOLVCORE_API Image : public IImage {
public:
    /// A handle that holds no image.
    static ImagePtr Create();

    /// An image that owns its pixels: packed rows, all bytes zero. Throws `Exception` for a size
    /// that overflows and for a format that `PixelFormatEnums` does not name.
    static ImagePtr Create(std::uint64_t width, std::uint64_t height, PixelFormatEnums format);

    /// An image that views the caller's memory: `height` rows, `stride` bytes apart. Nothing is
    /// copied or freed, so `data` must stay valid while the image is used; it may be null. Throws
    /// `Exception` for a size that overflows and for a stride shorter than a row.
    static ImagePtr Wrap(std::uint64_t width, std::uint64_t height, PixelFormatEnums format,
                         void* data, std::uint64_t stride);

    ~Image() override;
    Image(const Image&) = default;
    Image& operator=(const Image&) = default;

    ImagePtr Convert(PixelFormatEnums format, ColorProcessingAlgorithm algorithm) const override;
    void* GetData() const override;
    std::uint64_t GetWidth() const override;
    std::uint64_t GetHeight() const override;
    std::uint64_t GetStride() const override;
    std::uint64_t GetBitsPerPixel() const override;
    std::uint64_t GetImageSize() const override;
    std::uint64_t GetBufferSize() const override;
    PixelFormatEnums GetPixelFormat() const override;

private:
    struct Pixels;

    // A counted reference in the room of one pointer, which is all that an Image has.
    class TOLVCORE_API SharedPixels {
    public:
        explicit SharedPixels(const Pixels* adopted) noexcept;
        SharedPixels(const SharedPixels& other) noexcept;
        SharedPixels& operator=(SharedPixels other) noexcept;
        ~SharedPixels();

        const Pixels* operator->() const noexcept;

    private:
        const Pixels* target;
    };

    explicit Image(const SharedPixels& shared);
    static ImagePtr Allocate(std::uint64_t width, std::uint64_t height, PixelFormatEnums format);

    SharedPixels pixels;
};

// The virtual table goes where the first virtual member that is not defined in the class is
// defined. Defining that one here lets TolvVideo carry the table as well as TolvCore.
inline Image::~Image() = default;

}  // namespace Tolvaneer
