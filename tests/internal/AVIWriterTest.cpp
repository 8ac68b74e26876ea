#include "AVIWriter/AVIWriter.h"

#include "h264/VNXH264EncoderWriter.h"
#include "support/Recording.h"
#include "support/VideoReader.h"

// What no operation of the recorder reaches.
namespace Tolvaneer::Tests {
namespace {

using namespace Video;

class Writer : public InScratchFolder, protected AVIWriter {
protected:
    // Members of the base would outlive the scratch folder.
    void TearDown() override { AVIClose(); }
};

TEST_F(Writer, ANullOptionLeavesTheRecordingOpen)
{
    AVIOption option;
    AVIOpen("rec", &option);
    EXPECT_FAILURE(AVIOpen("x", static_cast<MJPGOption*>(nullptr)),
                   "AVIOpen: Parameter is not initialized. MJPGOptions is NULL");
    EXPECT_FAILURE(AVIOpen("x", static_cast<H264Option*>(nullptr)),
                   "AVIOpen: Parameter is not initialized. H264Option is NULL");
    EXPECT_FAILURE(AVIAppend_H264(ToImage(Noise(2, 2))),
                   "AVIAppend_H264: Varnex video encoding engine has not been initialized.");
    AVIAppend(ToImage(Noise(2, 2)));
}

TEST_F(Writer, NumbersGrowPastFourDigits)
{
    AVIOption option;
    AVIOpen("rec", &option);
    fileNumber = 9999;
    AVIOpenSplit();
    AVIOpenSplit();
    EXPECT_THAT(ListFiles(), testing::ElementsAre("rec-0000.avi", "rec-10000.avi", "rec-9999.avi"));
}

TEST_F(Writer, FieldWritersSwapOnlyOnTheOtherByteOrder)
{
    FilePtr file = OpenForWriting("fields");
    for (int pass = 0; pass < 2; ++pass) {
        bigEndianHost = pass == 0 ? IsBigEndian() : !IsBigEndian();
        WriteDWORD(0x01020304, file.get());
        WriteWORD(0x0506, file.get());
    }
    std::uint8_t bytes[] = {1, 2, 3, 4, 5};
    EXPECT_TRUE(ReverseBytes(bytes, 3));
    EXPECT_EQ(WriteData(bytes, 5, file.get()), 5U);
    EXPECT_EQ(
        WriteRawDWORD(std::bit_cast<std::uint32_t>(std::array{'a', 'b', 'c', 'd'}), file.get()),
        4U);
    EXPECT_EQ(WriteString("ef", file.get()), 2U);
    ASSERT_TRUE(CloseFile(std::move(file)));
    EXPECT_EQ(ReadFile("fields"), (Bytes{4, 3, 2, 1, 6, 5,   1,   2,   3,   4,   5,  6,
                                         3, 2, 1, 4, 5, 'a', 'b', 'c', 'd', 'e', 'f'}));
}

TEST_F(Writer, TheMotionJPEGHeaderRefusesARiffSizeOf2GiB)
{
    MJPGOption option;
    AVIOpen("rec", &option);
    bytesWritten = 0x7FFFFFFF - 216;
    EXPECT_EQ(WriteAVIHeader_MJPEG(), -1);
    EXPECT_EQ(ReadFile("rec-0000.avi").size(), 216U);
    bytesWritten -= 1;
    EXPECT_EQ(WriteAVIHeader_MJPEG(), 0);
    bytesWritten = 0;
    EXPECT_EQ(WriteAVIHeader_H264(), -1);
}

TEST_F(Writer, AnMP4SplitFinishesWhatCameBeforeAndReportsWhatItCannotOpen)
{
    const std::vector<Picture> scenes = Scenes(32, 32, 2);
    EXPECT_FAILURE(AVIOpenSplit_H264(),
                   "AVIOpenSplit_H264: There was a problem applying H264Options.");

    H264Option option = H264Of(32, 32);
    AVIOpen("rec.x", &option);  // Leaves the option and the base name for the MP4 files.
    AVIAppend(ToImage(scenes[0]));
    AVIOpenSplit_H264();
    EXPECT_EQ(h264Writer->EncodeFrame(ToImage(scenes[1])), 0);
    baseFileName = "missing/rec";
    EXPECT_FAILURE(AVIOpenSplit_H264(),
                   "AVIOpenSplit_H264: Failed to open file missing/rec-0001.mp4.");
    EXPECT_TRUE(Resemble(ReadVideo("rec.x.avi").frames, {scenes[0]}));
    EXPECT_TRUE(Resemble(ReadVideo("rec-0000.mp4").frames, {scenes[1]}));
}

#if !defined(_WIN32)
TEST_F(Writer, ALaterUncompressedFileThatBeganWithoutRoomPlaysBeforeItIsFinished)
{
    AVIOption option;
    AVIOpen("rec", &option);
    AVIAppend(ToImage(Noise(6, 4, 1)));
    AVIClose();  // Ahead of the split, because the disk below would be full for this file too.
    {
        const FullDisk disk(0);
        EXPECT_FAILURE(AVIOpenSplit(), "AVIOpenSplit: Failed to write file AVI file header..");
    }
    AVIAppend(ToImage(Noise(6, 4, 2)));
    EXPECT_THAT(ReadVideo("rec-0001.avi").frames, testing::ElementsAre(Noise(6, 4, 2)));
}

TEST_F(Writer, TheDestructorLogsAnMP4FileThatItCannotFinish)
{
    const std::ptrdiff_t filesBefore = CountOpenFiles();
    auto writer = std::make_unique<AVIWriter>();
    H264Option option = H264Of(32, 32);
    writer->AVIOpen("rec", &option);
    writer->AVIOpenSplit_H264();
    // The captured log is a file on the same full disk, so only its beginning has room.
    const FullDisk disk(std::filesystem::file_size("rec-0000.mp4") + 150);
    EXPECT_THAT(LogOf([&] { writer.reset(); }), testing::HasSubstr("::~AVIWriter: Message"));
    EXPECT_EQ(CountOpenFiles(), filesBefore);
}
#endif

}  // namespace
}  // namespace Tolvaneer::Tests
