/*
 * Maps each pixel format to its size and a function that turns one row into 24-bit BGR. The
 * converters know nothing of strides or bounds: the caller steps from row to row and provides 3 *
 * width bytes of target.
 */
#include "core/PixelLayout.h"

#include <bit>
#include <cstring>

namespace Tolvaneer {
namespace {

// Offset of the upper byte in a 16-bit sample of native byte order. 0xAB12 becomes 0xAB; the low
// byte is dropped.
constexpr std::size_t kHighByte = std::endian::native == std::endian::little ? 1 : 0;

template <std::size_t BytesPerPixel, std::size_t Level>
void GreyToBgr(const std::uint8_t* row, std::uint8_t* bgr, std::size_t width)
{
    // One store of four bytes is far cheaper than three of one. Its spare byte belongs to the next
    // pixel, so the last pixel is stored apart.
    std::size_t x = 0;
#pragma GCC unroll 8
    // Writing the bound as x + 1 keeps a width of zero from wrapping around.
    for (; x + 1 < width; ++x) {
        // The multiplication copies the byte into all four places: 0x7F gives 0x7F7F7F7F, whatever
        // the byte order.
        const std::uint32_t repeated = row[x * BytesPerPixel + Level] * 0x01010101U;
        std::memcpy(bgr + 3 * x, &repeated, sizeof repeated);
    }
    if (x < width)
        std::memset(bgr + 3 * x, row[x * BytesPerPixel + Level], 3);
}

// Green is at index 1 in every order used here, so only blue and red are parameters. A fourth byte
// is skipped.
template <std::size_t BytesPerPixel, std::size_t Blue, std::size_t Red>
void ColorToBgr(const std::uint8_t* row, std::uint8_t* bgr, std::size_t width)
{
    for (std::size_t x = 0; x < width; ++x, row += BytesPerPixel, bgr += 3) {
        bgr[0] = row[Blue];
        bgr[1] = row[1];
        bgr[2] = row[Red];
    }
}

void CopyBgr(const std::uint8_t* row, std::uint8_t* bgr, std::size_t width)
{
    std::memcpy(bgr, row, 3 * width);
}

}  // namespace

PixelLayout LayoutOf(PixelFormatEnums format)
{
    switch (format) {
    case PixelFormatEnums::Grey8:
    case PixelFormatEnums::Grey8Alias:
        return {1, GreyToBgr<1, 0>};
    case PixelFormatEnums::Grey16:
    case PixelFormatEnums::Grey16Alias:
        return {2, GreyToBgr<2, kHighByte>};
    case PixelFormatEnums::Bgr24:
        return {3, CopyBgr};
    case PixelFormatEnums::Bgra32:
        return {4, ColorToBgr<4, 0, 2>};
    case PixelFormatEnums::Rgba32:
        return {4, ColorToBgr<4, 2, 0>};
    case PixelFormatEnums::Rgb24:
    case PixelFormatEnums::Rgb24Alias:
        return {3, ColorToBgr<3, 2, 0>};
    }
    return {};
}

}  // namespace Tolvaneer
