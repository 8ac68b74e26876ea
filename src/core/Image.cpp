/*
 * Creates, wraps and converts images whose pixels sit in a reference-counted block. Create and
 * Convert both allocate through one helper that gives tightly packed rows, while Wrap only borrows
 * the caller's memory, which must outlive every image sharing it. Copies of an Image share pixels,
 * so a write through one shows in the others. Sizes are checked when an image is made, and the
 * getters multiply without checking again.
 */
#include <Tolvaneer/Image.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#include "core/CoreFailure.h"
#include "core/PixelLayout.h"

namespace Tolvaneer {
namespace {

// Dividing the limit keeps the test itself from overflowing. Zero bytes each skips the division
// and gives zero.
std::uint64_t CheckedSize(std::uint64_t count, std::uint64_t bytesEach)
{
    constexpr std::uint64_t kLargestObject = std::numeric_limits<std::ptrdiff_t>::max();
    if (bytesEach != 0 && count > kLargestObject / bytesEach)
        ThrowCoreFailure(Error::InvalidArgument, "The size of the image overflows.");
    return count * bytesEach;
}

// For callers that must know the format: a missing row converter marks one that LayoutOf does not
// cover.
PixelLayout KnownLayoutOf(PixelFormatEnums format)
{
    const PixelLayout layout = LayoutOf(format);
    if (!layout.rowToBgr)
        ThrowCoreFailure(Error::UnsupportedFormat, "The pixel format is not supported.");
    return layout;
}

}  // namespace

struct Image::Pixels {
    std::uint64_t width;
    std::uint64_t height;
    PixelFormatEnums format;
    std::uint64_t stride;
    std::unique_ptr<std::uint8_t[]> owned;
    // Reads owned, so it must be declared after it. Wrap passes its own pointer instead and leaves
    // owned null, so nothing borrowed is freed.
    void* data = owned.get();
    // Starts at one for the SharedPixels that adopts the block; mutable because holders see the
    // block as const.
    mutable std::atomic<std::size_t> references = 1;
};

Image::SharedPixels::SharedPixels(const Pixels* adopted) noexcept : target(adopted) {}

Image::SharedPixels::SharedPixels(const SharedPixels& other) noexcept : target(other.target)
{
    ++target->references;
}

// The by-value parameter already holds its own count. After the swap its destructor releases the
// old block, so self-assignment needs no special case.
Image::SharedPixels& Image::SharedPixels::operator=(SharedPixels other) noexcept
{
    std::swap(target, other.target);
    return *this;
}

Image::SharedPixels::~SharedPixels()
{
    // Decrement and test are one atomic step, so just one of several threads sees zero and
    // deletes.
    if (--target->references == 0)
        delete target;  // NOLINT(clang-analyzer-cplusplus.NewDelete): it cannot follow the count.
}

const Image::Pixels* Image::SharedPixels::operator->() const noexcept
{
    return target;
}

Image::Image(const SharedPixels& shared) : pixels(shared) {}

// Leaves the pixels unset: a conversion writes them all, and must not pay for that twice.
ImagePtr Image::Allocate(std::uint64_t width, std::uint64_t height, PixelFormatEnums format)
{
    const std::uint64_t stride = CheckedSize(width, KnownLayoutOf(format).bytesPerPixel);
    auto owned = std::make_unique_for_overwrite<std::uint8_t[]>(CheckedSize(height, stride));
    const SharedPixels shared(new Pixels{width, height, format, stride, std::move(owned)});
    return ImagePtr(std::make_shared<Image>(Image(shared)));
}

ImagePtr Image::Create()
{
    return {};
}

ImagePtr Image::Create(std::uint64_t width, std::uint64_t height, PixelFormatEnums format)
{
    ImagePtr image = Allocate(width, height, format);
    std::memset(image->GetData(), 0, image->GetBufferSize());
    return image;
}

ImagePtr Image::Wrap(std::uint64_t width, std::uint64_t height, PixelFormatEnums format, void* data,
                     std::uint64_t stride)
{
    // An unknown format has zero bytes per pixel, so any stride passes and the image can be
    // wrapped; Convert refuses it later.
    if (stride < CheckedSize(width, LayoutOf(format).bytesPerPixel))
        ThrowCoreFailure(Error::InvalidArgument, "The stride is shorter than a row.");
    // Called only for its overflow check, which GetBufferSize relies on.
    CheckedSize(height, stride);
    const SharedPixels shared(new Pixels{width, height, format, stride, nullptr, data});
    return ImagePtr(std::make_shared<Image>(Image(shared)));
}

ImagePtr Image::Convert(PixelFormatEnums format, ColorProcessingAlgorithm /*algorithm*/) const
{
    if (format != PixelFormatEnums::Bgr24)
        ThrowCoreFailure(Error::UnsupportedFormat, "Images convert to 24-bit BGR only.");
    const PixelLayout layout = KnownLayoutOf(pixels->format);
    if (!pixels->data)
        ThrowCoreFailure(Error::InvalidArgument, "The image has no data.");

    ImagePtr converted = Allocate(pixels->width, pixels->height, format);
    const auto* source = static_cast<const std::uint8_t*>(pixels->data);
    auto* target = static_cast<std::uint8_t*>(converted->GetData());
    const std::uint64_t targetStride = converted->GetStride();
    // Each side advances by its own stride, which skips padding. A Grey8 image 5 wide with stride
    // 8 has row 2 read at byte 16 and written at byte 30.
    for (std::uint64_t y = 0; y < pixels->height; ++y)
        layout.rowToBgr(source + y * pixels->stride, target + y * targetStride, pixels->width);
    return converted;
}

void* Image::GetData() const
{
    return pixels->data;
}

std::uint64_t Image::GetWidth() const
{
    return pixels->width;
}

std::uint64_t Image::GetHeight() const
{
    return pixels->height;
}

std::uint64_t Image::GetStride() const
{
    return pixels->stride;
}

std::uint64_t Image::GetBitsPerPixel() const
{
    return 8 * LayoutOf(pixels->format).bytesPerPixel;
}

std::uint64_t Image::GetImageSize() const
{
    // Leaves out row padding, unlike GetBufferSize: 5 x 2 pixels in Bgr24 with stride 16 give 30
    // here and 32 there.
    return pixels->width * LayoutOf(pixels->format).bytesPerPixel * pixels->height;
}

std::uint64_t Image::GetBufferSize() const
{
    return pixels->stride * pixels->height;
}

PixelFormatEnums Image::GetPixelFormat() const
{
    return pixels->format;
}

}  // namespace Tolvaneer
