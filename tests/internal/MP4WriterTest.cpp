/*
 * Records pictures with the H.264 writer and reads the files back to compare frames, times and
 * colours. A recording runs through InitEncoder, OpenFile, EncodeFrame, an optional Flush and
 * Close; tests also leave that order to see calls refused. The tests work in a scratch folder, so
 * bare file names are enough and a listing shows stray files.
 */
#include <cmath>

#include "h264/PlanarPicture.h"
#include "h264/VNXH264EncoderWriter.h"
#include "support/Recording.h"
#include "support/VideoReader.h"

namespace Tolvaneer::Tests {
namespace {

using namespace Video;

using MP4Writer = InScratchFolder;

// Lets a test pass a temporary option, which lives until the call has returned.
int Init(VNXH264EncoderWriter& writer, const H264Option& option)
{
    return writer.InitEncoder(&option);
}

TEST_F(MP4Writer, HoldsEveryFrameFromOneFrameLengthOnHoweverItEnds)
{
    enum Ending { FlushAndClose, Close, Destructor };
    const struct {
        std::size_t frames;
        float rate;
        Ending ending;
    } cases[] = {
        {0, 25, Close}, {1, 0.5F, Destructor}, {30, 2000, Close}, {300, 29.97F, FlushAndClose}};
    for (const auto& [frames, rate, ending] : cases) {
        SCOPED_TRACE(frames);
        const std::vector<Picture> scenes = Scenes(66, 50, frames);
        H264Option option = H264Of(66, 50, rate);
        // Allows 40000 bits for a frame at any rate, so slow and fast recordings can be held to
        // the same likeness.
        option.bitrate = static_cast<std::uint32_t>(40000 * rate);
        {
            // The block ends the writer's life before the file is read, as one of the endings
            // relies on the destructor to finish it.
            VNXH264EncoderWriter writer;
            ASSERT_EQ(Init(writer, option), 0);
            ASSERT_EQ(writer.OpenFile("rec.any"), 0);
            // Holds the pixels of the wrapped picture, so it must outlast each EncodeFrame.
            Bytes storage;
            for (const Picture& scene : scenes)
                EXPECT_EQ(writer.EncodeFrame(ToPaddedImage(scene, storage)), 0);
            EXPECT_EQ(ending == FlushAndClose ? writer.Flush() : 0, 0);
            EXPECT_EQ(ending != Destructor ? writer.Close() : 0, 0);
        }

        const DecodedVideo video = ReadVideo("rec.any");
        EXPECT_TRUE(Resemble(video.frames, scenes));
        EXPECT_EQ(video.colors, frames > 0 ? "tv smpte170m smpte170m smpte170m" : "");
        // The first frame is due one frame length after zero: at a rate of 0.5 that is 2 seconds.
        for (std::size_t i = 0; i < video.times.size(); ++i)
            EXPECT_NEAR(video.times[i], static_cast<double>(i + 1) / rate, 1e-6);
        const Bytes file = ReadFile("rec.any");
        // Find gives the file's size for a missing text. The first check therefore fails without
        // moov, and the second is needed to notice a missing mdat.
        EXPECT_LT(Find(file, "moov"), Find(file, "mdat"));
        EXPECT_LT(Find(file, "mdat"), file.size());
    }
}

TEST_F(MP4Writer, TheBitRateSetsTheSizeOfTheFile)
{
    H264Option option = H264Of(128, 96, 25);
    option.bitrate = 300000;
    VNXH264EncoderWriter writer;
    ASSERT_EQ(Init(writer, option), 0);
    ASSERT_EQ(writer.OpenFile("rec.mp4"), 0);
    // Noise hardly compresses, so the size follows the bit rate and not the content. 100 frames at
    // 25 a second last four seconds, and the file may take 75000 to 225000 bytes.
    for (const Picture& picture : Noises(128, 96, 100))
        ASSERT_EQ(writer.EncodeFrame(ToImage(picture)), 0);
    ASSERT_EQ(writer.Close(), 0);
    const auto bits = static_cast<double>(8 * std::filesystem::file_size("rec.mp4"));
    EXPECT_NEAR(bits / 4, option.bitrate, 0.5 * option.bitrate) << "Over four seconds";
}

TEST_F(MP4Writer, RefusesBadArgumentsAndCallsOutOfOrderAndGoesOn)
{
    const ImagePtr image = ToImage(Scene(32, 32));
    VNXH264EncoderWriter writer;
    // Closing a writer that has nothing open succeeds, here and after a finished recording.
    EXPECT_EQ(writer.Close(), 0);
    EXPECT_NE(writer.OpenFile("early.mp4"), 0);
    EXPECT_EQ(Init(writer, H264Of(0, 32)), -876);
    EXPECT_EQ(writer.EncodeFrame(image), -999);
    for (const float rate : {0.0F, -1.0F, NAN, INFINITY, 1e-9F})
        EXPECT_NE(Init(writer, H264Of(32, 32, rate)), 0);
    // Odd sides are refused, and the failed call leaves no encoder behind for EncodeFrame.
    EXPECT_NE(Init(writer, H264Of(33, 33)), 0);
    EXPECT_EQ(writer.EncodeFrame(ToImage(Scene(33, 33))), -999);

    // The same writer recovers from all the failures above.
    EXPECT_EQ(LogOf([&] { EXPECT_EQ(Init(writer, H264Of(32, 32)), 0); }), "");
    // Initialised, but without a file there is nowhere to put a frame.
    EXPECT_NE(writer.EncodeFrame(image), 0);
    EXPECT_NE(writer.Flush(), 0);
    EXPECT_NE(writer.OpenFile(nullptr), 0);
    EXPECT_NE(writer.OpenFile("missing/rec.mp4"), 0);
    EXPECT_FALSE(writer.IsOpen());

    ASSERT_EQ(writer.OpenFile("rec.mp4"), 0);
    EXPECT_TRUE(writer.IsOpen());
    // While a file is open, neither a second one nor new options are accepted, and the recording
    // stays intact.
    EXPECT_NE(writer.OpenFile("second.mp4"), 0);
    EXPECT_NE(Init(writer, H264Of(64, 64)), 0);
    // Wrong size, wrong format and no pixels; none of these frames may take up a time in the file.
    EXPECT_EQ(writer.EncodeFrame(ToImage(Scene(34, 32))), -999);
    EXPECT_EQ(writer.EncodeFrame(Image::Create(32, 32, PixelFormatEnums::Rgb24)), -999);
    EXPECT_EQ(writer.EncodeFrame(Image::Wrap(32, 32, PixelFormatEnums::Bgr24, nullptr, 96)), -999);
    EXPECT_EQ(writer.EncodeFrame(image), 0);

    EXPECT_EQ(writer.Flush(), 0);
    // Flush ends the stream, so no frame can follow it.
    EXPECT_NE(writer.EncodeFrame(image), 0);
    EXPECT_EQ(writer.Close(), 0);
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_EQ(writer.Close(), 0);
    // After Close a new file needs InitEncoder again.
    EXPECT_NE(writer.OpenFile("rec.mp4"), 0);
    EXPECT_THAT(ListFiles(), testing::ElementsAre("rec.mp4"));
    // Just the one accepted frame, at 1 / 25 of a second.
    EXPECT_THAT(ReadVideo("rec.mp4").times, testing::ElementsAre(testing::DoubleEq(0.04)));
}

TEST_F(MP4Writer, ConvertsToStudioRangeWithChromaFromTheMeanOfFourPixels)
{
    // In BGR order, red and blue above black and white. Their Cb values of about 90.2, 240, 128
    // and 128 average 146.6, giving 147; the Cr values 240, 109.8, 128 and 128 average 151.4,
    // giving 151.
    const Bytes redBlueOverBlackWhite{0, 0, 255, 255, 0, 0, 0, 0, 0, 255, 255, 255};
    const auto picture = ConvertToPlanar(redBlueOverBlackWhite.data(), 6, {2, 2});
    ASSERT_TRUE(picture);
    EXPECT_EQ(Bytes(&picture->buffer[0], &picture->buffer[0] + 6),
              (Bytes{81, 41, 16, 235, 147, 151}));
}

#if !defined(_WIN32)
TEST_F(MP4Writer, TakesANameForALocalPathAndReportsAFullDisk)
{
    const auto start = [](VNXH264EncoderWriter& writer, const char* name) {
        ASSERT_EQ(Init(writer, H264Of(64, 64)), 0);
        ASSERT_EQ(writer.OpenFile(name), 0);
        EXPECT_EQ(writer.EncodeFrame(ToImage(Noise(64, 64))), 0);
    };
    // Taken before any writer exists and compared after all are gone, so a failed recording that
    // leaks its file is noticed.
    const std::ptrdiff_t filesBefore = CountOpenFiles();
    {
        VNXH264EncoderWriter named;
        // The colon must count as part of the file name and not set off a protocol.
        start(named, "md5:x");
        EXPECT_EQ(named.Close(), 0);
        EXPECT_EQ(ReadVideo("md5:x").frames.size(), 1U);

        VNXH264EncoderWriter noRoomForFrames;
        VNXH264EncoderWriter noRoomForMovie;
        start(noRoomForFrames, "a.mp4");
        start(noRoomForMovie, "b.mp4");
        // Puts the frame of b.mp4 on the disk before the limit falls, so that only the work of
        // Close can fail.
        EXPECT_EQ(noRoomForMovie.Flush(), 0);
        // Both files get the same picture, so a.mp4 would also need the one byte that is missing.
        const FullDisk disk(std::filesystem::file_size("b.mp4") - 1);
        EXPECT_NE(noRoomForFrames.Flush(), 0);
        EXPECT_NE(noRoomForFrames.Close(), 0);
        EXPECT_NE(noRoomForMovie.Close(), 0);
    }
    EXPECT_EQ(CountOpenFiles(), filesBefore);
}
#endif

}  // namespace
}  // namespace Tolvaneer::Tests
