/*
 * Records H.264 files and decodes them again to check frames, times, key frames and bit rate.
 * Other tests offer sizes, rates and names at the edge of what is accepted, and check that a
 * refused open leaves neither a file nor a usable encoder. Most recordings go through Record,
 * which makes a whole file in one call; the tests of refusals drive a TolvVideo themselves.
 */
#include <cmath>

#include "support/Recording.h"
#include "support/VideoReader.h"

namespace Tolvaneer::Tests {
namespace {

using namespace Video;
using testing::ElementsAre;

using H264 = InScratchFolder;

// Appending gives this both after a close and after an open that failed.
const std::string kNoEncoder = "AVIAppend: Varnex video encoding engine has not been initialized.";

TEST_F(H264, HoldsEveryFrameInOrderAtTheWholeRate)
{
    const struct {
        std::size_t frames;
        float given;
        double recorded;
    } cases[] = {{0, 25, 25}, {1, 1.5F, 1}, {2, 25, 25}, {30, 1000.9F, 1000}, {300, 29.97F, 29}};
    for (const auto& [frames, given, recorded] : cases) {
        SCOPED_TRACE(frames);
        const std::vector<Picture> scenes = Scenes(66, 50, frames);
        H264Option option = H264Of(66, 50, given);
        // Scaling with the rate gives each frame the same 40000 bits, so the pictures are equally
        // good at 1 and at 1000 frames per second.
        option.bitrate = static_cast<std::uint32_t>(40000 * recorded);
        Record("rec", option, scenes, 1);

        const DecodedVideo video = ReadVideo("rec.avi");
        EXPECT_EQ(video.codec, "h264");
        EXPECT_TRUE(Resemble(video.frames, scenes));
        for (std::size_t i = 0; i < video.times.size(); ++i)
            EXPECT_NEAR(video.times[i], static_cast<double>(i) / recorded, 1e-9);
        const Bytes file = ReadFile("rec.avi");
        EXPECT_EQ(DwordAt(file, 4), file.size() - 8);
        // Offset 48 is the frame count of the main AVI header, which must be 0 for the empty
        // recording.
        EXPECT_EQ(DwordAt(file, 48), frames);
    }
    EXPECT_THAT(ListFiles(), ElementsAre("rec.avi"));
}

TEST_F(H264, TheBitRateSetsTheSizeOfTheFile)
{
    // Over so short a time x264 overshoots by a quarter, more or less with its threads.
    for (const std::uint32_t bitrate : {300000U, 1200000U}) {
        H264Option option = H264Of(128, 96, 25);
        option.bitrate = bitrate;
        Record("rec", option, Noises(128, 96, 100));
        const auto bits = static_cast<double>(8 * std::filesystem::file_size("rec.avi"));
        // A hundred frames at 25 per second last four seconds. A rate of 300000 may therefore
        // measure from 150000 to 450000 bits per second.
        EXPECT_NEAR(bits / 4, bitrate, 0.5 * bitrate) << "Over four seconds";
    }
}

TEST_F(H264, AStillPictureHasAKeyFrameEveryFiveFramesAndIsNeverSplit)
{
    Record("rec.mp4", H264Of(640, 480), std::vector(12, Scene(640, 480)), 1);
    // The extension is added to the whole name here, whereas the numbered kinds replace the one
    // they are given.
    EXPECT_THAT(ListFiles(), ElementsAre("rec.mp4.avi"));
    EXPECT_THAT(ReadVideo("rec.mp4.avi").keyFrames, ElementsAre(0, 5, 10));
}

TEST_F(H264, TakesPaddedRowsSkipsAnImageWithoutDataAndRefusesAnotherSize)
{
    const std::vector<Picture> scenes = Scenes(34, 32, 3);
    TolvVideo video;
    Open(video, "rec", H264Of(34, 32));
    Bytes storage;
    for (const Picture& scene : scenes) {
        video.Append(ToPaddedImage(scene, storage));
        // An image without data is passed over before its size is looked at, or 7 x 7 would be
        // refused like the 34 x 30 below.
        video.Append(Image::Wrap(7, 7, PixelFormatEnums::Bgr24, nullptr, 21));
        EXPECT_FAILURE(video.Append(ToImage(Scene(34, 30))),
                       "AVIAppend: Could not append image with different dimensions.Current image "
                       "W x H = 34 x 32Expected image W x H = 34 x 30.");
    }
    video.Close();
    video.Close();
    EXPECT_FAILURE(video.Append(ToImage(scenes[0])), kNoEncoder);
    EXPECT_TRUE(Resemble(ReadVideo("rec.avi").frames, scenes));
}

TEST_F(H264, UnusableOptionsMakeNoFile)
{
    H264Option hugeBitrate = H264Of(16, 16);
    // One more than a signed 32-bit number can hold.
    hugeBitrate.bitrate = 0x80000000;
    TolvVideo video;
    // The default option has no size, and odd sides are refused. The width 0x55555556 is even, but
    // three bytes per pixel wrap to 2 in 32 bits. The rates are below 1, not finite, or too high:
    // 1000.9 passes above as 1000, while 1001 does not.
    for (const H264Option& option :
         {H264Option(), H264Of(17, 16), H264Of(16, 17), H264Of(0x55555556, 16),
          H264Of(16, 16, 0.9F), H264Of(16, 16, -5), H264Of(16, 16, NAN), H264Of(16, 16, INFINITY),
          H264Of(16, 16, 5e9F), H264Of(16, 16, 1001), H264Of(16386, 16), hugeBitrate}) {
        EXPECT_FAILURE(Open(video, "rec", option),
                       "AVIOpen: Failed to initialize Varnex video encoding engine.");
        EXPECT_FAILURE(video.Append(ToImage(Scene(16, 16))), kNoEncoder);
        video.Close();
    }
    EXPECT_THAT(ListFiles(), testing::IsEmpty());

    // The smallest size and rate are tried together with a bit rate of 10, so that the checks
    // above cannot become too strict unnoticed.
    H264Option lowest = H264Of(2, 2, 1);
    lowest.bitrate = 10;
    Record("rec", lowest, Scenes(2, 2, 3));
    EXPECT_EQ(ReadVideo("rec.avi").frames.size(), 3U);
}

TEST_F(H264, ANameIsALocalPathAndIsNeverShortened)
{
    std::string longest;
    // The loop stops at 254 characters and the x makes 255, the longest name accepted. Each "./"
    // stays in the folder, so the file is simply x.avi.
    while (longest.size() < 254)
        longest += "./";
    longest += "x";
    TolvVideo video;
    EXPECT_FAILURE(Open(video, nullptr, H264Of(16, 16)), "AVIOpen: Failed to open file (null).");
    EXPECT_FAILURE(Open(video, (longest + "y").c_str(), H264Of(16, 16)),
                   "AVIOpen: Failed to open file " + longest + "y.avi.");
    Record(longest.c_str(), H264Of(16, 16), {});
    EXPECT_THAT(ListFiles(), ElementsAre("x.avi"));

#if !defined(_WIN32)
    // FFmpeg takes a prefix before a colon for a protocol, so these names would not reach a file
    // if they were passed on as they are. Windows does not allow the colon in a file name.
    for (const std::string name : {"cam-12:30", "md5:x", "file:y", "pipe:1"}) {
        Record(name.c_str(), H264Of(16, 16), Scenes(16, 16, 2));
        EXPECT_EQ(ReadVideo(name + ".avi").frames.size(), 2U);
    }
#endif
}

}  // namespace
}  // namespace Tolvaneer::Tests
