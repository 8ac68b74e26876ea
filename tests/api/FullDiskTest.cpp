/*
 * Records while a simulated full disk limits how far files can grow, and checks the message, what
 * is left in the file and how the recorder goes on. The typed tests share a fixture that starts a
 * recording, measures its file and later compares it with one made with enough room. In them a
 * failure must leave the earlier frames playable, and open files are counted around each test.
 * H.264 has a test of its own, since its encoder can hold frames back until the close.
 */
#include "support/Recording.h"
#include "support/VideoReader.h"

namespace Tolvaneer::Tests {
namespace {

using namespace Video;
using std::filesystem::file_size;

// Runs each test once for every option type in NumberedKinds. The test bodies reach the members
// through this, because the base class depends on the type parameter.
template <class Option>
class FullDiskNumbered : public InScratchFolder {
protected:
    static constexpr bool kIsJpeg = std::is_same_v<Option, MJPGOption>;

    void SetUp() override { filesBefore = CountOpenFiles(); }
    // The recorders are locals of the test bodies, so they are destroyed by now, and a higher
    // count means that a file was left open.
    void TearDown() override { EXPECT_EQ(CountOpenFiles(), filesBefore); }

    // Has the first file hold the frames, and nothing more yet.
    std::uint64_t Start(TolvVideo& video, const std::vector<Picture>& frames)
    {
        Open(video, "rec", Option());
        AppendAll(video, frames);
        return file_size("rec-0000.avi");
    }

    // Whether the file is the one that these frames give on a disk with room.
    bool IsRecordingOf(const char* file, const std::vector<Picture>& frames)
    {
        // The reference uses the same default options and is compared byte by byte, so a stale
        // header field or a leftover of a failed write shows too.
        Record("expected", Option(), frames);
        return ReadFile(file) == ReadFile("expected-0000.avi");
    }

    // The messages name the operation that failed, and Motion JPEG has its own names for appending
    // and closing.
    const std::string append = kIsJpeg ? "AVIAppend_MJPEG: " : "AVIAppend: ";
    const std::string close = kIsJpeg ? "AVIClose_MJPEG: " : "AVIClose: ";
    std::ptrdiff_t filesBefore = 0;
};
TYPED_TEST_SUITE(FullDiskNumbered, NumberedKinds);

TYPED_TEST(FullDiskNumbered, AFailedFrameLeavesNothingAndTheRecordingGoesOn)
{
    // A large frame takes several system calls, so it can fail after some have succeeded.
    for (const std::size_t side : {32U, 1400U}) {
        const Picture first = Noise(side, side, 1);
        const Picture last = Noise(side, side, 2);
        TolvVideo video;
        const std::uint64_t length = this->Start(video, {first});
        // The failing frame is the one already in the file, so its chunk is as long as the file
        // less the header. The rooms stop the write at once, inside the 8-byte chunk header, or
        // within the pixels. With the 216-byte header of Motion JPEG, the last room is 9 bytes
        // less than the chunk needs.
        for (const std::uint64_t room : {0UL, 5UL, length / 2, length - 225}) {
            const FullDisk disk(length + room);
            EXPECT_FAILURE(video.Append(ToImage(first)), this->append + "Failed to write file.");
            // Whatever part of the chunk was written has to be cut off again, or the next frame
            // would follow a torn one.
            EXPECT_EQ(file_size("rec-0000.avi"), length);
        }
        video.Append(ToImage(last));
        video.Close();
        EXPECT_TRUE(this->IsRecordingOf("rec-0000.avi", {first, last}));
    }
}

TYPED_TEST(FullDiskNumbered, WithoutRoomForTheIndexCloseThrowsAndTheFramesPlay)
{
    const std::vector<Picture> scenes = Scenes(33, 20, 5);
    TolvVideo video;
    const std::uint64_t length = this->Start(video, scenes);
    {
        // The index of five frames takes 8 + 5 x 16 = 88 bytes, so 30 are too few.
        const FullDisk disk(length + 30);
        EXPECT_FAILURE(video.Close(), this->close + "Failed to write file rec-0000.avi.");
        EXPECT_EQ(CountOpenFiles(), this->filesBefore);
        // The failed close has already given up the file, so a second one has nothing to do and
        // must not throw.
        video.Close();
    }
    const Bytes file = ReadFile("rec-0000.avi");
    EXPECT_EQ(file.size(), length);
    EXPECT_EQ(DwordAt(file, 4), length - 8);
    // Offset 44 holds the header's flags and offset 48 its frame count. The flags lose the 0x10
    // that announces an index, while the count is still brought up to date.
    EXPECT_EQ(Slice(file, 44, 8), Join({0, 5})) << "No index, five frames";
    EXPECT_TRUE(Resemble(ReadVideo("rec-0000.avi").frames, scenes));

    // The same recorder must be usable again after a close that threw.
    Open(video, "next", TypeParam());
    video.Close();
    EXPECT_TRUE(this->IsRecordingOf("next-0000.avi", {}));
}

TYPED_TEST(FullDiskNumbered, WithoutItsFinalHeaderAFileStillDecodesToItsFrames)
{
    const std::vector<Picture> scenes = Scenes(33, 20, 20);
    TolvVideo video;
    this->Start(video, scenes);
    // The bytes on disk before the close are what a process that dies here would leave behind.
    const Bytes ifKilled = ReadFile("rec-0000.avi");
    {
        const FullDisk disk(0);  // As where overwriting needs room too.
        EXPECT_FAILURE(video.Close(), this->close + "Failed to write file AVI file header..");
    }
    EXPECT_EQ(ReadFile("rec-0000.avi"), ifKilled);
    EXPECT_TRUE(Resemble(ReadVideo("rec-0000.avi").frames, scenes, this->kIsJpeg ? 4 : 0));
}

TYPED_TEST(FullDiskNumbered, TheDestructorLogsWhatCloseWouldThrow)
{
    auto video = std::make_unique<TolvVideo>();
    // The limit is the present length, so the frames stay and the index finds no room at all.
    const FullDisk disk(this->Start(*video, Scenes(33, 20, 5)));
    EXPECT_THAT(LogOf([&] { video.reset(); }),
                testing::HasSubstr(this->close + "Message = Failed to write file rec-0000.avi."));
    EXPECT_EQ(ReadVideo("rec-0000.avi").frames.size(), 5U);
}

TYPED_TEST(FullDiskNumbered, ASplitWaitsUntilTheFullFileCanBeFinished)
{
    const std::vector<Picture> scenes = Scenes(640, 600, 2);
    TolvVideo video;
    video.SetMaximumFileSize(1);
    {
        // A 640 x 600 picture takes 1,152,000 bytes, so the second one needs a new file. The first
        // file must be finished before that, and its index of 8 + 16 bytes does not fit in 10.
        const FullDisk disk(this->Start(video, {scenes[0]}) + 10);
        EXPECT_FAILURE(video.Append(ToImage(scenes[1])),
                       this->close + "Failed to write file rec-0000.avi.");
    }
    // The refused picture is offered again. It must appear once, in the second file, and the first
    // file must get its index after all.
    video.Append(ToImage(scenes[1]));
    video.Close();
    EXPECT_TRUE(this->IsRecordingOf("rec-0000.avi", {scenes[0]}));
    EXPECT_TRUE(this->IsRecordingOf("rec-0001.avi", {scenes[1]}));
}

TYPED_TEST(FullDiskNumbered, AHeaderWithoutRoomIsReportedAndMadeGoodLater)
{
    TolvVideo video;
    {
        // The header is longer than 100 bytes, so even an empty file cannot be started properly.
        const FullDisk disk(100);
        const std::string atOpen = this->kIsJpeg
                                       ? "AVIOpenSplit: Failed to write file AVI file header."
                                       : "AVIOpenSplit: Failed to write file AVI file header..";
        EXPECT_FAILURE(Open(video, "rec", TypeParam()), atOpen);
        EXPECT_FAILURE(video.Close(), this->close + "Failed to write file AVI file header..");
        EXPECT_FAILURE(Open(video, "rec", TypeParam()), atOpen);
        EXPECT_FAILURE(video.Append(ToImage(Scene(24, 8))),
                       this->append + (this->kIsJpeg ? "Failed to write file."
                                                     : "Failed to write file AVI file header.."));
    }
    // The append works without another open, so the recording survived the failures. The refused
    // 24 x 8 picture must not leave its size in the header.
    video.Append(ToImage(Scene(16, 16)));
    video.Close();
    EXPECT_TRUE(this->IsRecordingOf("rec-0000.avi", {Scene(16, 16)}));
}

using FullDiskH264 = InScratchFolder;

TEST_F(FullDiskH264, OpenAppendAndCloseEachReportIt)
{
    const std::ptrdiff_t filesBefore = CountOpenFiles();
    TolvVideo video;
    {
        const FullDisk disk(100);
        EXPECT_FAILURE(Open(video, "rec", H264Of(64, 64)),
                       "AVIOpen: Failed to initialize Varnex video encoding engine.");
        EXPECT_EQ(CountOpenFiles(), filesBefore);
    }

    // The encoder still holds all frames of a short recording when it is closed.
    for (const bool isLong : {false, true}) {
        Open(video, "rec", H264Of(64, 64));
        // Room for 100 more bytes is less than the encoded noise needs. In the short case the
        // append still succeeds, because the encoder has written nothing yet, and only the close
        // reports the failure.
        const FullDisk disk(file_size("rec.avi") + 100);
        video.Append(ToImage(Noise(64, 64)));
        if (isLong) {
            // Two hundred more frames are more than the encoder holds back, so it has to write
            // during an append.
            EXPECT_FAILURE(AppendAll(video, Scenes(64, 64, 200)),
                           "AVIAppend_H264: Error when attempting to write frame.");
        }
        EXPECT_FAILURE(video.Close(), "AVIClose_H264: Failed to write file rec.avi.");
        EXPECT_EQ(CountOpenFiles(), filesBefore);
        video.Close();
    }
}

}  // namespace
}  // namespace Tolvaneer::Tests
