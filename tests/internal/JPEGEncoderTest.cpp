/*
 * Checks the encoder's output byte for byte where it is fixed, and its behaviour with short
 * buffers, unusable input and changed settings. Each test of the class gets its own initialised
 * encoder; Encode asks for a sufficient capacity, encodes and trims the buffer to the length
 * reported back. Expected headers are spelled out in hex and joined with quantisation tables
 * scaled for the quality. The test of the colour mapping needs no encoder.
 */
#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <numeric>

#include "jpeg/VNXJPEGEncoder.h"
#include "support/Pictures.h"

namespace Tolvaneer::Tests {
namespace {

using namespace Video;

// Takes two digits for a byte, so their count must be even: an odd last digit would become a byte
// of its own.
Bytes Hex(std::string_view digits)
{
    Bytes bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2)
        bytes.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(digits.substr(at, 2)), nullptr, 16)));
    return bytes;
}

// The tables of ITU-T T.81, Annex K; the first two in zigzag order.
const Bytes kLuminance =
    Hex("100b0c0e0c0a100e0d0e1211101318281a181616183123251d283a333d3c3933"
        "383740485c4e404457453738506d51575f626768673e4d71797064785c656763");
// 14 entries and 50 times 99 make up the 64 of a table.
const Bytes kChrominance = Join({Hex("1112121815182f1a1a2f63423842"), Bytes(50, 99)});
// Four complete segments with marker and length, DC then AC for each of the two table ids: 2 * (33
// + 183) = 432 bytes.
const Bytes kHuffmanTables =
    Hex("ffc4001f0000010501010101010100000000000000000102030405060708090a0b"
        "ffc400b5100002010303020403050504040000017d01020300041105122131410613516107227114328191a108"
        "2342b1c11552d1f02433627282090a161718191a25262728292a3435363738393a434445464748494a53545556"
        "5758595a636465666768696a737475767778797a838485868788898a92939495969798999aa2a3a4a5a6a7a8a9"
        "aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7"
        "f8f9fa"
        "ffc4001f0100030101010101010101010000000000000102030405060708090a0b"
        "ffc400b51100020102040403040705040400010277000102031104052131061241510761711322328108144291"
        "a1b1c109233352f0156272d10a162434e125f11718191a262728292a35363738393a434445464748494a535455"
        "565758595a636465666768696a737475767778797a82838485868788898a92939495969798999aa2a3a4a5a6a7"
        "a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9eaf2f3f4f5f6f7"
        "f8f9fa");

// Scales in integers with rounding: 11 at 50 percent is 600 / 100 = 6. The clamp keeps entries
// within a byte and above 0, so 0 percent gives all ones, and 16 at 5000 percent gives 255.
Bytes Scaled(Bytes table, int percent)
{
    for (std::uint8_t& entry : table)
        entry = static_cast<std::uint8_t>(std::clamp((entry * percent + 50) / 100, 1, 255));
    return table;
}

class JPEGEncoder : public testing::Test {
protected:
    JPEGEncoder() { EXPECT_EQ(encoder.Init(), 0); }

    Bytes Encode(const ImagePtr& image)
    {
        // Carries the capacity into the encoder and the length of the stream out of it.
        std::uint32_t size = VNXJPEGEncoder::SufficientCapacity(image);
        Bytes jpeg(size);
        EXPECT_EQ(encoder.Encode(image, jpeg.data(), &size), 0);
        jpeg.resize(size);
        return jpeg;
    }

    VNXJPEGEncoder encoder;
};

TEST_F(JPEGEncoder, TheBytesBeforeTheScanAreFixedButForSizeAndQuality)
{
    const std::string_view comment = "Intel(R) IPP JPEG encoder [7.0.1058] - Nov 25 2011";
    const ImagePtr image = ToImage(Scene(640, 480));
    // Below 50 the percentage is 5000 / quality, so 30 gives 166; from 50 on it is 200 - 2 *
    // quality, so 75 gives 50. Quality 0 acts like 50.
    for (const auto& [quality, percent] :
         {std::pair{75U, 50}, {0U, 100}, {1U, 5000}, {30U, 166}, {50U, 100}, {100U, 0}}) {
        EXPECT_EQ(encoder.SetQuality(quality), 0);
        const Bytes jpeg = Encode(image);
        // The comment's length, 0x35 = 53, covers its own two bytes, 50 characters and the zero
        // byte that opens the next literal. In the frame header the height, 0x01e0 = 480, comes
        // before the width, 0x0280 = 640. The parts add up to 678 bytes.
        const Bytes expected = Join({
            Hex("ffd8ffe000104a46494600010200000100010000fffe0035"),
            Bytes(comment.begin(), comment.end()),
            Hex("00ffdb004300"),
            Scaled(kLuminance, percent),
            Hex("ffdb004301"),
            Scaled(kChrominance, percent),
            Hex("ffc000110801e0028003001100011101021101"),
            kHuffmanTables,
            Hex("ffda000c03000001110211003f00"),
        });
        EXPECT_EQ(Slice(jpeg, 0, 678), expected) << "quality " << quality;
        // The first EOI found must also be the end. Scan data cannot imitate it, because a 00
        // follows each FF byte there.
        EXPECT_EQ(Find(jpeg, "\xFF\xD9"), jpeg.size() - 2);
    }
}

TEST_F(JPEGEncoder, FillsABufferExactlyAndFailsCleanlyInEverySmallerOne)
{
    const ImagePtr image = ToImage(Noise(40, 24));
    const Bytes expected = Encode(image);
    const auto length = static_cast<std::uint32_t>(expected.size());
    for (std::uint32_t capacity = 0; capacity <= length; ++capacity) {
        // The 64 bytes after the full length show any write beyond the capacity.
        Bytes buffer(length + 64, 0xA5);
        std::uint32_t size = capacity;
        ASSERT_EQ(encoder.Encode(image, buffer.data(), &size), capacity < length ? -2 : 0);
        // A failed call leaves the capacity in `size`, yet it has filled the buffer to its last
        // allowed byte with the right beginning of the stream.
        ASSERT_EQ(size, capacity);
        ASSERT_EQ(buffer,
                  Join({Slice(expected, 0, capacity), Bytes(length + 64 - capacity, 0xA5)}));
    }
}

TEST_F(JPEGEncoder, RefusesWhatItCannotEncodeSilently)
{
    const ImagePtr good = ToImage(Scene(8, 8));
    Bytes buffer(4096);
    std::uint32_t size = 4096;
    const std::string log = LogOf([&] {
        // Two other formats, no width, too great a height and no pixels. The tall picture is one
        // pixel wide to stay small; its height would still fit the header's 16 bits.
        for (const ImagePtr& image : {Image::Create(8, 8, PixelFormatEnums::Grey8),
                                      Image::Create(8, 8, PixelFormatEnums::Rgb24),
                                      Image::Create(0, 8, PixelFormatEnums::Bgr24),
                                      Image::Create(1, 65501, PixelFormatEnums::Bgr24),
                                      Image::Wrap(8, 8, PixelFormatEnums::Bgr24, nullptr, 24)})
            EXPECT_EQ(encoder.Encode(image, buffer.data(), &size), -2);
        EXPECT_EQ(encoder.Encode(good, buffer.data(), nullptr), -2);
        EXPECT_EQ(encoder.Encode(good, nullptr, &size), -2);
        // This encoder has not been through Init.
        EXPECT_EQ(VNXJPEGEncoder().Encode(good, buffer.data(), &size), -2);
    });
    EXPECT_EQ(log, "");
    // No refusal may change the capacity or the buffer.
    EXPECT_EQ(size, 4096U);
    EXPECT_EQ(buffer, Bytes(4096));
}

TEST_F(JPEGEncoder, KeepsItsSettings)
{
    using Words = std::array<std::uint32_t, 44>;
    // The settings are viewed as 44 words, which bit_cast accepts only while the sizes agree.
    // Words not set here are 0.
    Words expected{1, 75, 0, 0, 0, 1};
    expected[40] = 1;
    expected[41] = 4;
    encoder.SetQuality(90);
    EXPECT_EQ(encoder.SetQuality(101), -7);
    EXPECT_EQ(encoder.GetQuality(), 90U);
    // Init returns to the defaults and forgets the quality of 90.
    encoder.Init();
    EXPECT_EQ(std::bit_cast<Words>(encoder.GetParams()), expected);

    Words given;
    // Distinct values, 200 to 243, expose a field that lands in the wrong place. Just the nine
    // listed below are taken over; word 43, given as 243, stays 0.
    std::iota(given.begin(), given.end(), 200U);
    for (const std::size_t field : {0U, 1U, 2U, 3U, 4U, 5U, 40U, 41U, 42U})
        expected[field] = given[field];
    EXPECT_EQ(encoder.SetParams(std::bit_cast<JPEGParamBlock>(given)), 0);
    EXPECT_EQ(std::bit_cast<Words>(encoder.GetParams()), expected);

    std::uint8_t byte = 0;
    EXPECT_EQ(encoder.AttachOutput(&byte, 1), 0);
    EXPECT_EQ(encoder.AttachOutput(nullptr, 1), 1);
}

TEST(JPEGColors, MapBothWaysAndGiveZeroForTheUnknown)
{
    // Both tables are indexed by code. The second inverts the first, as in 4 to 10 and 10 to 4;
    // entries left out are 0, the answer for a code without a counterpart.
    const std::uint32_t toJpeg[16] = {0, 1, 3, 4, 10, 11, 13, 6, 5};
    const std::uint32_t toImage[16] = {0, 1, 0, 2, 3, 8, 7, 0, 0, 0, 4, 5, 0, 6};
    for (std::uint32_t code = 0; code < 16; ++code) {
        EXPECT_EQ(ImageColorToJPEGColor(ImageColor{code}), JPEGColor{toJpeg[code]});
        EXPECT_EQ(JPEGColorToImageColor(JPEGColor{code}), ImageColor{toImage[code]});
    }
}

}  // namespace
}  // namespace Tolvaneer::Tests
