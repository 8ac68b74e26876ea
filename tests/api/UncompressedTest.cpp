#include "support/Recording.h"
#include "support/VideoReader.h"

namespace Tolvaneer::Tests {
namespace {

using namespace Video;
using testing::ElementsAre;

using Uncompressed = InScratchFolder;

Bytes Header(std::uint32_t frames, std::uint32_t width, std::uint32_t height, std::uint32_t size)
{
    // clang-format off
    return Join({
        "RIFF", 224 + frames * (size + 24), "AVI ", "LIST", 192, "hdrl",
        "avih", 56, 66666, 0, 0, 0x10, frames, 0, 1, size, width, height, 0, 0, 0, 0,
        "LIST", 116, "strl",
        "strh", 56, "vids", "DIB ", 0, 0, 0, 66666, 1000000, 0, frames, size, 0, 0,
                    0, height << 16 | width,
        "strf", 40, 40, width, height, 24 << 16 | 1, 0, size, 3780, 3780, 0, 0,
        "LIST", 4 + frames * (size + 8), "movi"});
    // clang-format on
}

TEST_F(Uncompressed, FileIsExactFromOpenToClose)
{
    const Picture first{1, 2, {1, 2, 3, 4, 5, 6}};
    const Picture second{1, 2, {7, 8, 9, 10, 11, 12}};
    const Bytes firstChunk = Join({"00dc", 8, Bytes{4, 5, 6, 0, 1, 2, 3, 0}});
    const Bytes secondChunk = Join({"00dc", 8, Bytes{10, 11, 12, 0, 7, 8, 9, 0}});
    const Bytes provisional = Header(0, 10, 10, 320);

    TolvVideo video;
    Open(video, "rec", AVIOption());
    EXPECT_EQ(ReadFile("rec-0000.avi"), provisional);
    Bytes storage;
    video.Append(ToPaddedImage(first, storage));
    EXPECT_EQ(ReadFile("rec-0000.avi"), Join({Header(0, 1, 2, 8), firstChunk}));
    video.Append(ToImage(second));
    video.Close();
    EXPECT_EQ(ReadFile("rec-0000.avi"), Join({Header(2, 1, 2, 8), firstChunk, secondChunk, "idx1",
                                              32, "00dc", 0x10, 4, 8, "00dc", 0x10, 20, 8}));

    Open(video, "rec", AVIOption());
    video.Close();
    EXPECT_EQ(ReadFile("rec-0000.avi"), Join({provisional, "idx1", 0}));
}

TEST_F(Uncompressed, DecodesToThePixelsOfEveryFormatAndWidth)
{
    const std::uint16_t probe = 0x0100;
    const std::size_t high = *reinterpret_cast<const std::uint8_t*>(&probe) == 1 ? 0 : 1;
    const struct {
        int format;
        std::size_t bytesPerPixel;
        std::size_t bgr[3];
    } formats[] = {
        {0, 1, {0, 0, 0}},          {233, 1, {0, 0, 0}},
        {1, 2, {high, high, high}}, {232, 2, {high, high, high}},
        {27, 3, {0, 1, 2}},         {28, 4, {0, 1, 2}},
        {54, 4, {2, 1, 0}},         {61, 3, {2, 1, 0}},
        {71, 3, {2, 1, 0}},
    };
    constexpr std::size_t kHeight = 1100;  // More rows than one system call takes.
    for (const std::size_t width : {1U, 2U, 3U, 4U, 41U}) {
        TolvVideo video;
        Open(video, "rec", AVIOption());
        std::vector<Picture> expected;
        for (const auto& [format, bytesPerPixel, bgr] : formats) {
            const std::size_t stride = width * bytesPerPixel + 5;
            Bytes memory = Noise(stride, kHeight, static_cast<unsigned>(format)).bgr;
            video.Append(Image::Wrap(width, kHeight, static_cast<PixelFormatEnums>(format),
                                     memory.data(), stride));
            expected.push_back({width, kHeight, {}});
            for (std::size_t i = 0; i < width * kHeight; ++i) {
                for (const std::size_t channel : bgr) {
                    expected.back().bgr.push_back(
                        memory[i / width * stride + i % width * bytesPerPixel + channel]);
                }
            }
        }
        video.Close();
        EXPECT_EQ(ReadVideo("rec-0000.avi").frames, expected);
    }
}

TEST_F(Uncompressed, AFrameOfSeveralWritesIsWhole)
{
    // One system call takes about a megabyte, which is less than a row of the second.
    for (const Picture& picture : {Noise(1001, 800), Noise(350001, 3)}) {
        Record("rec", AVIOption(), {picture});
        EXPECT_THAT(ReadVideo("rec-0000.avi").frames, ElementsAre(picture));
    }
}

TEST_F(Uncompressed, SplitsOnlyWhenThePayloadWouldPassTheMaximum)
{
    // Four frames are exactly 3 megabytes.
    const std::vector<Picture> pictures = Noises(512, 512, 5);
    Record("rec", AVIOption(), pictures, 3);

    EXPECT_EQ(ReadVideo("rec-0000.avi").frames, std::vector(pictures.begin(), pictures.end() - 1));
    EXPECT_THAT(ReadVideo("rec-0001.avi").frames, ElementsAre(pictures[4]));
    const Bytes second = ReadFile("rec-0001.avi");
    EXPECT_EQ(Slice(second, 0, 224), Header(1, 512, 512, 786432));
    EXPECT_EQ(Slice(second, 224 + 786440, 100), Join({"idx1", 16, "00dc", 0x10, 4, 786432}));
}

TEST_F(Uncompressed, TheMaximumTestsTheImageAsItArrives)
{
    // A quarter of a megabyte that is stored as three quarters.
    const ImagePtr grey = Image::Create(512, 512, PixelFormatEnums::Grey8);
    TolvVideo video;
    video.SetMaximumFileSize(1);
    Open(video, "rec", AVIOption());
    for (int frame = 0; frame < 3; ++frame)
        video.Append(grey);
    video.Close();
    EXPECT_EQ(ReadPacketSizes("rec-0000.avi").size(), 2U);
    EXPECT_EQ(ReadPacketSizes("rec-0001.avi").size(), 1U);
}

TEST_F(Uncompressed, RefusesAFrameOfAnotherSizeOrTooLargeAndGoesOn)
{
    TolvVideo video;
    Open(video, "rec", AVIOption());
    std::uint8_t neverRead = 0;
    const std::pair<std::uint64_t, std::uint64_t> tooLarge[] = {
        {40000, 40000}, {1, 1073741762}, {(1ULL << 32) + 4, 1}, {4, (1ULL << 32) + 1}};
    for (const auto& size : tooLarge) {
        EXPECT_FAILURE(video.Append(Image::Wrap(size.first, size.second, PixelFormatEnums::Bgr24,
                                                &neverRead, 3 * size.first)),
                       "AVIAppend: The frame is too large for an AVI file. The image format is "
                       "not supported.");
    }

    video.Append(ToImage(Noise(6, 4, 1)));
    EXPECT_FAILURE(video.Append(ToImage(Noise(6, 5))),
                   "AVIAppend: Could not append image with different dimensions.Current image "
                   "W x H = 6 x 4Expected image W x H = 6 x 5.");
    EXPECT_THROW(video.Append(ToImage(Noise(5, 4))), Exception);
    video.Append(ToImage(Noise(6, 4, 2)));

    // This one passes the maximum, so it would be the first of the next file.
    video.SetMaximumFileSize(1);
    EXPECT_THROW(video.Append(ToImage(Noise(640, 600))), Exception);
    video.Append(ToImage(Noise(6, 4, 3)));
    video.Close();
    EXPECT_THAT(ReadVideo("rec-0000.avi").frames, ElementsAre(Noise(6, 4, 1), Noise(6, 4, 2)));
    EXPECT_THAT(ReadVideo("rec-0001.avi").frames, ElementsAre(Noise(6, 4, 3)));
}

TEST_F(Uncompressed, RefusesAFirstFrameThatIsNot24BitsAndKeepsNoHandle)
{
    struct DeepImage : Image {
        explicit DeepImage(const Image& image) : Image(image) {}
        std::uint64_t GetBitsPerPixel() const override { return 48; }
    };
    const auto deep =
        std::make_shared<DeepImage>(dynamic_cast<Image&>(*ToImage(Noise(2, 2)).operator->()));

    TolvVideo video;
    Open(video, "rec", AVIOption());
    EXPECT_FAILURE(video.Append(ImagePtr(deep)),
                   "AVIAppend: BitsPerPixel != 24The image format is not supported.");
    EXPECT_EQ(deep.use_count(), 1);

    video.Append(ToImage(Noise(2, 2)));
    video.Append(ImagePtr(deep));
    EXPECT_EQ(deep.use_count(), 1);
}

}  // namespace
}  // namespace Tolvaneer::Tests
