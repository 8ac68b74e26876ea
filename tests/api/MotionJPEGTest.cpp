/*
 * Compares Motion JPEG files byte by byte with an expected header, chunks and index, and decodes
 * them to check the pictures. Header builds the first 216 bytes for the default rate of 15 frames
 * per second, and the tests add the rest or walk through the chunks. The others compare whole
 * files with each other to show which quality and size a file took, or that a failed frame left no
 * trace.
 */
#include <set>

#include "support/Recording.h"
#include "support/VideoReader.h"

namespace Tolvaneer::Tests {
namespace {

using namespace Video;

using MotionJPEG = InScratchFolder;

MJPGOption Quality(unsigned quality)
{
    MJPGOption option;
    option.quality = quality;
    return option;
}

// The RIFF size counts 24 bytes per frame, 8 for the chunk header and 16 for the index entry. The
// 216 are the header and the 8 bytes that open the index, less the 8 that the RIFF size does not
// count.
Bytes Header(std::uint32_t frames, std::uint32_t payload, std::uint32_t width, std::uint32_t height)
{
    // Zero frames are declared as one, which also keeps the division below from dividing by zero.
    const std::uint32_t declared = std::max(frames, 1U);
    const auto bytesPerSecond = static_cast<std::uint32_t>(1.0 * payload / declared * 15);
    // clang-format off
    return Join({
        "RIFF", payload + 24 * frames + 216, "AVI ", "LIST", 184, "hdrl",
        "avih", 56, 66666, bytesPerSecond, 0, 0x10, declared, 0, 1, 0, width, height, 0, 0, 0, 0,
        "LIST", 108, "strl",
        "strh", 48, "vids", "MJPG", 0, 0, 0, 66666, 1000000, 0, declared, 0, 0, 0,
        "strf", 40, 40, width, height, 24 << 16 | 1, "MJPG", width * height * 3, 0, 0, 0, 0,
        "LIST", payload + 8 * declared + 4, "movi"});
    // clang-format on
}

TEST_F(MotionJPEG, AnEmptyFileDeclaresOneFrame)
{
    Record("rec", MJPGOption(), {});
    // With no frame to take a size from, the header says 10 x 10, and the index is there but
    // empty.
    EXPECT_EQ(ReadFile("rec-0000.avi"), Join({Header(0, 0, 10, 10), "idx1", 0}));
}

TEST_F(MotionJPEG, ChunksIndexAndHeaderAreExactForFramesOfMixedSizes)
{
    std::vector<Picture> pictures;
    for (unsigned i = 0; i < 16; ++i)
        pictures.push_back(Scene(20 + i * 37 % 50, 40 - i, i));
    Record("rec", MJPGOption(), pictures);
    const Bytes file = ReadFile("rec-0000.avi");

    const Bytes start{0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'A', 'V', 'I', '1', 0, 1, 2};
    // An index entry has four fields of 4 bytes: name, flags, offset and size.
    Bytes index = Join({"idx1", 16 * pictures.size()});
    std::set<std::size_t> fillers;
    std::size_t at = 216;
    std::uint32_t payload = 0;
    for (std::size_t frame = 0; frame < pictures.size(); ++frame) {
        const std::uint32_t size = DwordAt(file, at + 4);
        const Bytes chunk = Slice(file, at + 8, size);
        const std::size_t length = Find(chunk, "\xFF\xD9") + 2;
        // Fills the chunk up to a multiple of four: a JPEG of 1001 bytes gets 3 more, and one of
        // 1000 gets none.
        const std::size_t filler = (4 - length % 4) % 4;
        EXPECT_EQ(Slice(file, at, 21), Join({"00dc", length + filler, start}));
        // The filler repeats the first bytes of the JPEG, and the chunk's size includes it.
        EXPECT_EQ(Slice(chunk, length, 4), Slice(start, 0, filler));
        fillers.insert(filler);
        // Offsets count from the word movi at 212, so the first chunk, at 216, has offset 4.
        index = Join({index, "00dc", 0x10, at - 212, size});
        at += 8 + size;
        payload += size;
    }
    EXPECT_EQ(fillers.size(), 4U) << "The pictures should meet every filler length";
    EXPECT_EQ(Slice(file, at, file.size()), index);
    // The header gives the size of the last picture: for i = 15 the width is 20 + 555 % 50 = 25
    // and the height 40 - 15 = 25.
    EXPECT_EQ(Slice(file, 0, 216), Header(16, payload, 25, 25));
    EXPECT_TRUE(Resemble(ReadVideo("rec-0000.avi").frames, pictures));
}

TEST_F(MotionJPEG, RecordsPaddedRowsAndFramesWhoseJpegIsLargerThanTheImage)
{
    for (const Picture& picture : {Scene(1, 1), Scene(15, 15), Noise(640, 480)}) {
        TolvVideo video;
        Open(video, "rec", Quality(100));
        // Leaves a buffer that has to grow. FFmpeg would take a shorter frame for a field.
        const Picture sliver = Scene(1, picture.height);
        video.Append(ToImage(sliver));
        Bytes storage;
        video.Append(ToPaddedImage(picture, storage));
        video.Close();
        // At quality 100 the JPEG of noise, or of a tiny picture with all its tables, outgrows the
        // raw pixels, so these cannot bound the size of the buffer.
        EXPECT_GT(ReadPacketSizes("rec-0000.avi").at(1), picture.bgr.size());
        EXPECT_TRUE(Resemble(ReadVideo("rec-0000.avi").frames, {sliver, picture}, 1));
    }
}

TEST_F(MotionJPEG, EveryFileKeepsTheQualityOfTheOpenAndItsOwnLastSize)
{
    const Picture large = Scene(800, 600);
    Record("q75", Quality(75), {large});
    Record("q101", Quality(101), {large});
    Record("q20", Quality(20), {large});
    // A quality above 100 is replaced by the default of 75, not cut to 100.
    EXPECT_EQ(ReadFile("q101-0000.avi"), ReadFile("q75-0000.avi"));
    EXPECT_NE(ReadFile("q20-0000.avi"), ReadFile("q75-0000.avi"));

    // It is the raw image that passes the maximum; its JPEG would have fitted.
    TolvVideo video;
    MJPGOption option = Quality(20);
    video.SetMaximumFileSize(1);
    video.Open("rec", option);
    // The recorder has to keep its own copy of the quality, or the second file would be made at
    // 90.
    option.quality = 90;
    AppendAll(video, {Scene(16, 24), large});
    video.Close();
    // Offset 64 holds the width and height in the header. The large picture that caused the split
    // must not change them.
    EXPECT_EQ(Slice(ReadFile("rec-0000.avi"), 64, 8), Join({16, 24}));
    EXPECT_EQ(ReadFile("rec-0001.avi"), ReadFile("q20-0000.avi"));
}

TEST_F(MotionJPEG, AFrameThatCannotBeEncodedLeavesNothingBehind)
{
    Record("expected", MJPGOption(), {Scene(16, 16)});
    TolvVideo video;
    Open(video, "rec", MJPGOption());
    video.Append(ToImage(Scene(16, 16)));
    // JPEG stores a width in 16 bits, so 65536 cannot be written.
    EXPECT_FAILURE(video.Append(Image::Create(65536, 1, PixelFormatEnums::Grey8)),
                   "AVIAppend_MJPEG: Failed to encode the image as JPEG.");
    video.Close();
    // The failed image's size must not reach the header either.
    EXPECT_EQ(ReadFile("rec-0000.avi"), ReadFile("expected-0000.avi"));
}

}  // namespace
}  // namespace Tolvaneer::Tests
