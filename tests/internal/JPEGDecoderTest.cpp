/*
 * Decodes JPEG fixtures and hand-built streams and checks the samples, the status and the state
 * that the decoder keeps. The test class derives from the decoder, so tests can read protected
 * members such as params right after a decode. DecodeInto fills the output with a marker byte and
 * runs one decode; LargestError then holds the output against Expected, the formula behind the
 * fixture picture. Some tests decode several streams in a row with one decoder to see what a later
 * stream leaves or replaces, so the order of their calls matters.
 */
#include <Tolvaneer/Image.h>
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <cstring>

#include "jpeg/VNXJPEGDecoder.h"
#include "support/Files.h"

namespace Tolvaneer::Tests {
namespace {

using namespace Video;
using enum CodingMode;
using enum ImageColor;

// Neither side is a multiple of 8, so the blocks at the right and bottom edges are only partly
// used.
constexpr std::size_t kWidth = 21;
constexpr std::size_t kHeight = 19;
constexpr std::uint8_t kUntouched = 0xA5;

struct Fixture {
    std::string name;
    CodingMode mode;
    ImageColor color;
    int precision;
    double tolerance;  // Of a single sample, in 255ths of the range.
};

const Fixture kFixtures[] = {
    {"baseline-420", Baseline, YCbCr, 8, 18},
    {"baseline-rgb", Baseline, Rgb, 8, 2},
    {"baseline-grey", Baseline, Grey, 8, 2},
    {"progressive", Progressive, YCbCr, 8, 4},
    {"extended12", ExtendedSequential, YCbCr, 12, 0.4},
    {"extended12-420", ExtendedSequential, YCbCr, 12, 18},
    {"extended12-rgb", ExtendedSequential, Rgb, 12, 0.4},
    {"extended12-grey", ExtendedSequential, Grey, 12, 0.4},
    {"progressive12", Progressive, YCbCr, 12, 0.4},
    {"lossless8", Lossless, Rgb, 8, 0},
    {"lossless8-grey", Lossless, Grey, 8, 0},
    {"lossless8-420", Lossless, YCbCr, 8, 18},
    {"lossless9-restarts", Lossless, Rgb, 9, 0},
    {"lossless12", Lossless, Rgb, 12, 0},
    {"lossless12-grey", Lossless, Grey, 12, 0},
    {"lossless16", Lossless, Rgb, 16, 0},
    {"lossless16-grey", Lossless, Grey, 16, 0},
};

Bytes Load(const std::string& name)
{
    return ReadFile(FIXTURE_FOLDER "/" + name + ".jpg");
}

// A sample of the picture in fixtures/make-jpegs.sh, by its channel's letter; L is the luminance.
double Expected(const Fixture& fixture, char channel, std::size_t x, std::size_t y)
{
    // Maps 0 to 360 degrees onto the full sample range, rounding down: 180 gives 127 at 8 bits.
    // Each channel's term reaches 360 in the last pixel (20, 18), as with 20 * 18, 18 * 20 and 20
    // * 9 + 18 * 10.
    const auto level = [&](std::size_t degree) {
        return std::floor(((1 << fixture.precision) - 1) * static_cast<double>(degree) / 360);
    };
    // Alpha is 255 at every precision, even where 12-bit samples reach 4095.
    if (channel == 'A')
        return 255;
    if (fixture.color == Grey)
        return level(x * 9 + y * 10);
    if (channel == 'L')
        return std::round(0.299 * level(x * 18) + 0.587 * level(y * 20) + 0.114 * level(x * y));
    return level(channel == 'R' ? x * 18 : channel == 'G' ? y * 20 : x * y);
}

// The length counts its own two bytes and its high byte is fixed at 0, so a payload may have at
// most 253 bytes.
Bytes Segment(std::uint8_t marker, const Bytes& payload)
{
    return Join({Bytes{0xFF, marker, 0, static_cast<std::uint8_t>(payload.size() + 2)}, payload});
}

Bytes Inserted(const Bytes& jpeg, std::size_t at, const Bytes& bytes)
{
    return Join({Slice(jpeg, 0, at), bytes, Slice(jpeg, at, jpeg.size())});
}

// Without what lies from the first of the texts up to the second.
Bytes Without(const Bytes& jpeg, std::string_view from, std::string_view to)
{
    // Expects `from` to come first. If `to` is absent, Find gives the size and everything after
    // the cut is lost.
    return Join({Slice(jpeg, 0, Find(jpeg, from)), Slice(jpeg, Find(jpeg, to), jpeg.size())});
}

class JPEGDecoder : public testing::Test, protected VNXJPEGDecoder {
protected:
    JPEGDecoder() { EXPECT_EQ(Init(4), 0); }

    // Into `output`, which gets exactly `size` bytes.
    int DecodeInto(Bytes jpeg, int format = 27, std::size_t size = 4096)
    {
        // The fresh fill shows which bytes a decode has left alone; it also discards the previous
        // result.
        output = Bytes(size, kUntouched);
        const ImagePtr source =
            Image::Wrap(jpeg.size(), 1, PixelFormatEnums::Grey8, jpeg.data(), jpeg.size());
        // The destination is a single row whose stride is the whole buffer, so `size` is the only
        // room the decoder is told of.
        const ImagePtr destination =
            Image::Wrap(0, 1, static_cast<PixelFormatEnums>(format), output.data(), size);
        return Decode(source.operator->(), destination.operator->());
    }

    // Walks the rows by `lineStep` bytes. Sample i belongs to pixel i / channels and channel i %
    // channels, so with BGR sample 4 is the green of pixel 1. The result is scaled to 255ths to
    // make precisions comparable: 16 steps off at 12 bits is 16 * 255 / 4095, about 1.
    double LargestError(const Fixture& fixture, std::string_view channels, std::size_t lineStep)
    {
        double largest = 0;
        for (std::size_t y = 0; y < kHeight; ++y) {
            const std::uint8_t* row = &output[y * lineStep];
            for (std::size_t i = 0; i < kWidth * channels.size(); ++i) {
                std::uint16_t sample = row[i];
                // Deeper samples take two bytes in the machine's order; memcpy reads them whatever
                // their alignment.
                if (fixture.precision > 8)
                    std::memcpy(&sample, row + 2 * i, 2);
                const double expected =
                    Expected(fixture, channels[i % channels.size()], i / channels.size(), y);
                largest = std::max(largest, std::abs(sample - expected));
            }
        }
        return largest * 255 / ((1 << fixture.precision) - 1);
    }

    Bytes output;
};

TEST_F(JPEGDecoder, DecodesEveryKindOfFrameIntoEveryFormatOfExactlyItsSize)
{
    const std::pair<int, std::string_view> formats[] = {
        {0, "L"}, {1, "L"}, {27, "BGR"}, {28, "BGRA"}, {54, "RGBA"}, {61, "RGB"}, {71, "RGB"}};
    for (const Fixture& fixture : kFixtures) {
        for (const auto& [format, channels] : formats) {
            SCOPED_TRACE(fixture.name + " into " + std::to_string(format));
            const std::size_t row = kWidth * channels.size() * (fixture.precision > 8 ? 2 : 1);
            // Rows are padded to a multiple of four bytes: 21 BGR pixels take 63 bytes at 8 bits
            // and step by 64, or 126 and 128 when deeper.
            const std::size_t lineStep = (row + 3) / 4 * 4;
            // One byte too few must be refused before anything is written.
            EXPECT_EQ(DecodeInto(Load(fixture.name), format, kHeight * lineStep - 1), -2);
            EXPECT_THAT(output, testing::Each(kUntouched));

            ASSERT_EQ(DecodeInto(Load(fixture.name), format, kHeight * lineStep), 0);
            EXPECT_LE(LargestError(fixture, channels, lineStep), fixture.tolerance);
            EXPECT_EQ(params.codingMode, fixture.mode);
            EXPECT_EQ(params.color, fixture.color);
        }
    }
}

TEST_F(JPEGDecoder, KnowsEveryLosslessPredictorAndThePointTransform)
{
    // 2 x 2 pixels of 7 coded bits. The codes are 0 for no difference and 10 for one of four bits;
    // the differences 0, +13, -9 and 0 give 64 in the corner, 77 above and 55 left of the last.
    Bytes table(19);
    // After the byte for class and id come the counts by code length, here one code of 1 bit and
    // one of 2, then their symbols: 0 at index 17 and 4 at index 18.
    table[1] = table[2] = 1;
    table[18] = 4;
    // By predictor, with left 55, above 77 and corner 64: left, above, corner, 55 + 77 - 64 = 68,
    // 55 + (13 >> 1) = 61, 77 + (-9 >> 1) = 72 and (55 + 77) / 2 = 66. Halving -9 rounds down to
    // -5, hence 72 and not 73.
    const int predictions[] = {55, 77, 64, 68, 61, 72, 66};
    for (std::uint8_t predictor = 1; predictor <= 7; ++predictor) {
        // The scan reads as 0, 10 1101, 10 0110, 0 and two padding ones. 1101 is +13, while 0110
        // starts with a 0 and so means 6 - 15 = -9.
        ASSERT_EQ(DecodeInto(Join({Bytes{0xFF, 0xD8}, Segment(0xC3, {8, 0, 2, 0, 2, 1, 1, 0x11, 0}),
                                   Segment(0xC4, table), Segment(0xDA, {1, 1, 0, predictor, 0, 1}),
                                   Bytes{0b0'10'1101'1, 0b0'0110'0'11, 0xFF, 0xD9}}),
                             0, 8),
                  0);
        // The point transform of 1 doubles each value, so 64 comes out as 128. Two grey pixels
        // fill half of a four-byte row, and the padding stays untouched.
        EXPECT_THAT(output,
                    testing::ElementsAre(128, 154, kUntouched, kUntouched, 110,
                                         2 * predictions[predictor - 1], kUntouched, kUntouched));
    }
}

TEST_F(JPEGDecoder, ATruncatedOrCorruptScanFailsSilently)
{
    const std::string log = LogOf([&] {
        for (const Fixture& fixture : kFixtures) {
            SCOPED_TRACE(fixture.name);
            const Bytes jpeg = Load(fixture.name);
            // Every proper prefix must fail, even the one that lacks only the last byte of EOI.
            for (std::size_t length = 0; length < jpeg.size(); ++length)
                ASSERT_EQ(DecodeInto(Slice(jpeg, 0, length)), -2) << length;

            // Each of these still ends with its EOI.
            const std::size_t end = jpeg.size() - 2;
            for (const std::size_t missing : {1U, 2U, 3U})
                EXPECT_EQ(DecodeInto(Join({Slice(jpeg, 0, end - missing), Bytes{0xFF, 0xD9}})), -2);
            // FF 00 stands for a data byte of FF, so this is a run of 40 one bits, and JPEG allows
            // no Huffman code made of ones alone.
            const Bytes noCode{0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};
            EXPECT_EQ(DecodeInto(Inserted(jpeg, end - 3, noCode)), -2);
            // A restart marker amid the last bytes of the scan is damage too, and so is surplus
            // data before EOI.
            EXPECT_EQ(DecodeInto(Inserted(jpeg, end - 3, {0xFF, 0xD5})), -2);
            EXPECT_EQ(DecodeInto(Inserted(jpeg, end, Bytes(16, 0x55))), -2);
            EXPECT_EQ(DecodeInto(Join({jpeg, Bytes(16, 0x55)})), 0)
                << "What follows EOI is no damage";
        }
    });
    EXPECT_EQ(log, "");
}

TEST_F(JPEGDecoder, RecordsTheLastCommentAndNothingOfAnEarlierStream)
{
    const Bytes plain = Load("baseline-420");
    // Both comments go right after the two bytes of SOI; the text must supersede the single
    // character ahead of it.
    const auto commented = [&](const Bytes& text) {
        return Inserted(plain, 2, Join({Segment(0xFE, {'?'}), Segment(0xFE, text)}));
    };
    const auto comment = [&] { return Bytes(params.comment.begin(), params.comment.end()); };

    ASSERT_EQ(DecodeInto(commented(Bytes(200, 'a'))), 0);
    // The 200 bytes are cut to the 128 that params.comment holds.
    EXPECT_EQ(params.commentLength, 128U);
    const Bytes damaged = commented(Bytes(10, 'b'));
    ASSERT_EQ(DecodeInto(Inserted(damaged, damaged.size() - 2, Bytes(16))), -2);
    EXPECT_EQ(params.commentLength, 10U);
    // The failed decode has still recorded its comment. Just the first commentLength bytes belong
    // to it: the 118 after them are left from the comment before.
    EXPECT_EQ(comment(), Join({Bytes(10, 'b'), Bytes(118, 'a')}));

    // The failed stream has just defined the quantisation tables that this one lacks.
    EXPECT_EQ(DecodeInto(Without(plain, "\xFF\xDB", "\xFF\xC0")), -2);
    // Without a comment the length and the first byte are reset, although this decode fails too.
    EXPECT_EQ(params.commentLength, 0U);
    EXPECT_EQ(params.comment[0], 0);
}

TEST_F(JPEGDecoder, ACommentCannotTurnThePictureOver)
{
    ASSERT_EQ(DecodeInto(Load("extended12")), 0);
    // A copy, since the next DecodeInto refills `output`.
    const Bytes upright = output;
    const std::string_view text = "Metasoft MJPEG Codec";  // FFmpeg flips what is signed so.
    ASSERT_EQ(
        DecodeInto(Inserted(Load("extended12"), 2, Segment(0xFE, {text.begin(), text.end()}))), 0);
    EXPECT_EQ(output, upright);
}

TEST_F(JPEGDecoder, AnAdobeTransformMeantForFourComponentsMeansYCbCrForThree)
{
    const Bytes jfif = Load("baseline-420");
    ASSERT_EQ(DecodeInto(jfif), 0);
    const Bytes expected = output;
    // The last byte is the transform; 2 stands for YCCK in pictures of four components.
    const Bytes adobe = Segment(0xEE, {'A', 'd', 'o', 'b', 'e', 0, 100, 0, 0, 0, 0, 2});
    // The JFIF segment goes, so that it cannot settle the colours before the Adobe one does.
    ASSERT_EQ(DecodeInto(Inserted(Without(jfif, "\xFF\xE0", "\xFF\xDB"), 2, adobe)), 0);
    EXPECT_EQ(output, expected);
}

TEST_F(JPEGDecoder, RecordsAHeaderOnlyOnceItIsReadAndPreparesOnlyForAKnownFormat)
{
    // The header is read before the format is refused: the mode and colour checked below come from
    // these decodes.
    for (const int format : {2, 72, 232, 233}) {
        EXPECT_EQ(DecodeInto(Load("progressive12"), format), -2);
        EXPECT_THAT(output, testing::Each(kUntouched));
    }
    // None of these gets as far as replacing what progressive12 has recorded.
    for (const Bytes& unreadable : {Load("arithmetic"), Load("hierarchical"), Bytes(), Bytes(99)})
        EXPECT_EQ(DecodeInto(unreadable), -2);
    EXPECT_EQ(params.codingMode, Progressive);
    EXPECT_EQ(streamColor, JPEGColor::YCbCr);
    EXPECT_FALSE(prepared);

    Bytes jpeg = Load("progressive12");
    const ImagePtr source =
        Image::Wrap(jpeg.size(), 1, PixelFormatEnums::Grey8, jpeg.data(), jpeg.size());
    const ImagePtr noData = Image::Wrap(99, 99, PixelFormatEnums::Rgba32, nullptr, 396);
    // Missing pixel memory fails the decode, but only after the known format has led to the
    // preparation.
    EXPECT_EQ(Decode(source.operator->(), noData.operator->()), -2);
    EXPECT_TRUE(prepared);
    EXPECT_EQ(outputColor, JPEGColor::Rgba);
    EXPECT_EQ(image.colorSpec.ranges.at(0).maximum, 2048U);
    EXPECT_EQ(Decode(noData.operator->(), source.operator->()), -2);
    EXPECT_EQ(Decode(nullptr, nullptr), -2);
}

}  // namespace
}  // namespace Tolvaneer::Tests
