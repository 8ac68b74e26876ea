/*
 * Records until limits of the AVI format or of memory would show, which needs gigabytes of disk or
 * thousands of frames. The split tests append one picture until a second file appears, then check
 * that the first is as full as its RIFF size allows. The memory test uses glibc's heap statistics
 * to compare the growth per frame of the three kinds of recording.
 */
#include <cstdlib>
#include <fstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "support/Recording.h"
#include "support/VideoReader.h"

namespace Tolvaneer::Tests {
namespace {

using namespace Video;
using std::filesystem::file_size;

class LongRecording : public InScratchFolder {
protected:
    // Appends the picture until the recorder has moved on to a second file by itself.
    template <class Option>
    void ExpectSplitBefore(std::uint64_t riffLimit, Option option, const Picture& picture)
    {
        if (std::filesystem::space(".").available < 2 * riffLimit) {
            // Nothing else runs this split, so CI must not pass without it.
            ASSERT_STRNE(std::getenv("CI"), "true") << "Too little room on the disk";
            GTEST_SKIP() << "Too little room on the disk";
        }
        TolvVideo video;
        video.Open("rec", option);
        const ImagePtr image = ToImage(picture);
        std::size_t frames = 0;
        for (; !std::filesystem::exists("rec-0001.avi"); ++frames) {
            // Ends the loop when no split comes, before the disk fills up.
            ASSERT_LE(frames * picture.bgr.size(), 2 * riffLimit);
            video.Append(image);
        }
        video.Close();

        const std::vector<std::size_t> sizes = ReadPacketSizes("rec-0000.avi");
        // The frame that caused the split is in the second file, so the first holds one less than
        // were appended. The same picture gives packets of one size.
        EXPECT_EQ(sizes, std::vector(frames - 1, ReadPacketSizes("rec-0001.avi").at(0)));
        EXPECT_TRUE(Resemble(ReadVideo("rec-0001.avi").frames, {picture}));

        Bytes head(8);
        // Reading eight bytes avoids loading a file of several gigabytes just for its RIFF size.
        std::ifstream("rec-0000.avi", std::ios::binary).read(reinterpret_cast<char*>(&head[0]), 8);
        const std::uint64_t riffSize = file_size("rec-0000.avi") - 8;
        EXPECT_EQ(DwordAt(head, 4), riffSize);
        EXPECT_LT(riffSize, riffLimit);
        // One more frame costs its data, 8 bytes of chunk header and 16 bytes of index entry.
        EXPECT_GE(riffSize + sizes.at(0) + 24, riffLimit) << "One more frame would have fitted";
    }
};

TEST_F(LongRecording, UncompressedMovesOnBefore4GiB)
{
    // At this size the chunk of one more frame would fit; it is the index that would not.
    ExpectSplitBefore(std::uint64_t{1} << 32, AVIOption(), Noise(504, 504));
}

TEST_F(LongRecording, MotionJPEGMovesOnBefore2GiB)
{
    MJPGOption option;
    option.quality = 100;
    ExpectSplitBefore(0x7FFFFFFF, option, Noise(1024, 1024));
}

#if defined(__GLIBC__)
std::ptrdiff_t HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that glibc maps separately are not part of uordblks, so they are added.
    return static_cast<std::ptrdiff_t>(heap.uordblks + heap.hblkhd);
}

TEST_F(LongRecording, MemoryGrowsOnlyByAnIndex)
{
    constexpr std::ptrdiff_t kFrames = 16000;
    constexpr std::ptrdiff_t kSlack = 32 * 1024;
    const ImagePtr image = Image::Create(16, 16, PixelFormatEnums::Grey8);
    TolvVideo video;
    const auto growthOf = [&](auto option) {
        video.Open("rec", option);
        std::ptrdiff_t warm = 0;
        for (std::ptrdiff_t frame = 0; frame < kFrames; ++frame) {
            video.Append(image);
            // By now the buffers that are reused from frame to frame have their size, and what
            // still grows does so per frame.
            if (frame == 200)
                warm = HeapInUse();
        }
        const std::ptrdiff_t growth = HeapInUse() - warm;
        video.Close();
        return growth;
    };

    const std::ptrdiff_t before = HeapInUse();
    // No allowance per frame: even two more bytes for each would add almost 32000 and leave next
    // to nothing of the slack.
    EXPECT_LT(growthOf(AVIOption()), kSlack);
    // Eight bytes per frame allow 128000 on top of the slack, and H.264 gets 16 per frame below.
    EXPECT_LT(growthOf(MJPGOption()), 8 * kFrames + kSlack);
    EXPECT_LT(HeapInUse() - before, kSlack);
    LogOf([&] { EXPECT_LT(growthOf(H264Of(16, 16)), 16 * kFrames + kSlack); });
}
#endif

}  // namespace
}  // namespace Tolvaneer::Tests
