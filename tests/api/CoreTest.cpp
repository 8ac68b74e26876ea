/*
 * Checks the images and exceptions of the core without any files. Images are created or wrapped
 * and their sizes and refusals compared, and a copied exception is read after its source is gone.
 * Nothing is shared between the tests but the default conversion algorithm.
 */
#include <Tolvaneer/Exception.h>
#include <Tolvaneer/Image.h>
#include <gmock/gmock.h>

#include <optional>

#include "support/Files.h"

namespace Tolvaneer::Tests {
namespace {

using enum PixelFormatEnums;

constexpr auto kDefault = ColorProcessingAlgorithm::Default;

TEST(Image, OwnsZeroedPixelsOrViewsTheCallers)
{
    const ImagePtr owned = Image::Create(5, 2, Grey16);
    const auto* pixels = static_cast<const std::uint8_t*>(owned->GetData());
    // Five pixels of two bytes make a row of 10, and two rows make the 20 zero bytes.
    EXPECT_EQ(Bytes(pixels, pixels + owned->GetBufferSize()), Bytes(20));
    EXPECT_EQ(owned->GetStride(), 10U);
    EXPECT_EQ(owned->GetBitsPerPixel(), 16U);

    Bytes memory(32);
    const ImagePtr view = Image::Wrap(5, 2, Bgr24, memory.data(), 16);
    EXPECT_EQ(view->GetData(), memory.data());
    EXPECT_EQ(view->GetImageSize(), 30U);
    // The stride of 16 pads each 15-byte row, so the buffer counts 2 x 16 bytes where the image
    // counts 2 x 15.
    EXPECT_EQ(view->GetBufferSize(), 32U);
    EXPECT_NE(view->Convert(Bgr24, kDefault)->GetData(), memory.data());
}

TEST(Image, RefusesWhatItCannotDo)
{
    constexpr auto kUnknown = static_cast<PixelFormatEnums>(2);
    // Sizes that wrap to zero in 64 bits: 2^32 x 2^32 pixels, or 2^62 pixels of four bytes.
    // Without an overflow check they would pass as tiny images.
    constexpr std::uint64_t kHuge = std::uint64_t{1} << 32;
    static std::uint8_t memory[4];
    const struct {
        void (*action)();
        Error code;
    } cases[] = {
        {[] { Image::Create()->GetWidth(); }, Error::InvalidHandle},
        {[] { Image::Create(kHuge, kHuge, Grey8); }, Error::InvalidArgument},
        {[] { Image::Create(kHuge << 30, 1, Bgra32); }, Error::InvalidArgument},
        {[] { Image::Wrap(1, kHuge, Grey8, memory, kHuge); }, Error::InvalidArgument},
        {[] { Image::Wrap(2, 1, Bgr24, memory, 5); }, Error::InvalidArgument},
        {[] { Image::Wrap(1, 1, Grey8, nullptr, 1)->Convert(Bgr24, kDefault); },
         Error::InvalidArgument},
        {[] { Image::Create(1, 1, kUnknown); }, Error::UnsupportedFormat},
        {[] { Image::Create(1, 1, Bgr24)->Convert(Grey8, kDefault); }, Error::UnsupportedFormat},
        {[] { Image::Wrap(1, 1, kUnknown, memory, 4)->Convert(Bgr24, kDefault); },
         Error::UnsupportedFormat},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(each.action,
                    testing::Throws<Exception>(testing::Property(&Exception::GetError, each.code)))
            << "case " << &each - cases;
    }
}

TEST(Exception, KeepsItsOwnTextsInEveryCopy)
{
    std::optional<Exception> copy;
    {
        std::string message(40, 'm');
        const Exception first(7, "file", "function", "date", nullptr, message.c_str(),
                              Error::Failed);
        // Both the overwriting here and the end of the block would show if the copy still pointed
        // at the caller's text or at the first exception's.
        message.assign(40, '?');
        copy = first;
    }
    EXPECT_EQ(static_cast<const std::exception&>(*copy).what(), std::string(40, 'm') + " [-1001]");
    EXPECT_EQ(copy->GetLineNumber(), 7);
    EXPECT_STREQ(copy->GetBuildDate(), "date");
    EXPECT_STREQ(copy->GetBuildTime(), "");
}

}  // namespace
}  // namespace Tolvaneer::Tests
