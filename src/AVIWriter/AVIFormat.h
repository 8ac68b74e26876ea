#pragma once

#include <cstdint>

// The numbers of AVI 1.0, as far as the uncompressed and the Motion-JPEG files share them.
namespace Tolvaneer::Video {

inline constexpr std::uint32_t kChunkHeaderSize = 8;  // A four-character code and a size.
inline constexpr std::uint32_t kListTypeSize = 4;
inline constexpr std::uint32_t kIndexEntrySize = 16;
inline constexpr std::uint32_t kMainHeaderSize = 56;
inline constexpr std::uint32_t kBitmapInfoSize = 40;
inline constexpr std::uint32_t kBitsPerPixel = 24;
inline constexpr std::uint32_t kMicrosecondsPerSecond = 1000000;

inline constexpr std::uint32_t kHasIndex = 0x10;  // In the main header's flags.
inline constexpr std::uint32_t kKeyFrame = 0x10;  // In an index entry's flags.

// Chunk offsets count from the "movi" list type, which the first chunk follows.
inline constexpr std::uint32_t kFirstChunkOffset = kListTypeSize;

template <class Size>
constexpr Size RoundUpToDWORD(Size size)
{
    return (size + 3) / 4 * 4;
}

// What sets the two kinds of file apart, for the code that serves both.
struct FileLayout {
    std::uint32_t streamHeaderSize;
    std::uint32_t largestRiffSize;
    // The two formulas can round apart, and each file keeps its own.
    double (*frameMicroseconds)(double frameRate);

    constexpr std::uint32_t StreamListSize() const
    {
        return kListTypeSize + kChunkHeaderSize + streamHeaderSize + kChunkHeaderSize +
               kBitmapInfoSize;
    }

    constexpr std::uint32_t HeaderListSize() const
    {
        return kListTypeSize + kChunkHeaderSize + kMainHeaderSize + kChunkHeaderSize +
               StreamListSize();
    }

    // Where the frame chunks end, behind the heads of "RIFF" and "movi" and the whole of "hdrl".
    constexpr std::uint64_t FramesEnd(std::uint64_t frames, std::uint64_t payload) const
    {
        return 2 * (kChunkHeaderSize + kListTypeSize) + kChunkHeaderSize + HeaderListSize() +
               frames * kChunkHeaderSize + payload;
    }

    // Whether a file of these frames can be finished. Its RIFF size leaves out one chunk header,
    // and its index adds one.
    constexpr bool CanHold(std::uint64_t frames, std::uint64_t payload) const
    {
        return FramesEnd(frames, payload) + frames * kIndexEntrySize <= largestRiffSize;
    }
};

inline constexpr FileLayout kUncompressedLayout{
    56, 0xFFFFFFFF, [](double frameRate) { return kMicrosecondsPerSecond / frameRate; }};

// Its stream header has no frame rectangle.
inline constexpr FileLayout kMotionJPEGLayout{
    48, 0x7FFFFFFE, [](double frameRate) { return 1.0 / frameRate * kMicrosecondsPerSecond; }};

static_assert(kUncompressedLayout.FramesEnd(0, 0) == 224);
static_assert(kMotionJPEGLayout.FramesEnd(0, 0) == 216);

}  // namespace Tolvaneer::Video
