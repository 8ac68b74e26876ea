/*
 * Writes AVI files of uncompressed 24-bit frames. The first image fixes the width, height and row
 * size, and later images must match them. Before the first frame of a file the complete header
 * goes to offset 0, and then each frame's rows are passed to WriteFrameChunk. The header's sizes
 * all derive from width, height, bitsPerPixel and the frame count, so the format has to be taken
 * before they mean anything.
 */
#include <limits>

#include "AVIWriter/AVIWriter.h"
#include "AVIWriter/Operations.h"
#include "diagnostics/Messages.h"

namespace Tolvaneer::Video {
namespace {

constexpr std::uint32_t kExtraFlag = 0x20000;
constexpr std::uint32_t kUncompressedRgb = 0;
constexpr std::uint32_t kPixelsPerMeter = 3780;  // 96 to the inch.

// Bytes of one stored row, filled up to a whole DWORD: 5 pixels of 24 bits need 15 bytes and take
// 16. The 64-bit width keeps the multiplication from wrapping at 32 bits.
std::uint64_t RowSizeOf(std::uint64_t width, std::uint32_t bitsPerPixel)
{
    return RoundUpToDWORD(width * bitsPerPixel / 8);
}

}  // namespace

// Multiplies in 64 bits and narrows only the result. TakeFrameFormat adopts a size only after
// CanHold has accepted one such frame.
std::uint32_t AVIWriter::CalcFrameSize() const
{
    return static_cast<std::uint32_t>(RowSizeOf(width, bitsPerPixel) * height);
}

// Writes at the current position, so the caller seeks to the start first. Every field has a fixed
// width, so writing the header again covers exactly the same bytes. Returns 0, or -1 if the final
// flush fails.
int AVIWriter::WriteAVIHeader()
{
    std::FILE* const file = AVIFilePointer.get();
    // The last frame counts as one chunk and each earlier one as frameMultiplier chunks: 5 frames
    // with a multiplier of 2 make 9. With a multiplier of 1 and no frames, the unsigned arithmetic
    // wraps round to 0.
    const std::uint32_t chunks = frameMultiplier * (frameCount - 1) + 1;
    const std::uint32_t moviSize = kListTypeSize + chunks * (kChunkHeaderSize + CalcFrameSize());

    WriteFourCC("RIFF", file);
    // A RIFF size leaves out its own tag and size field.
    WriteDWORD(static_cast<std::uint32_t>(FinishedLength() - kChunkHeaderSize), file);
    WriteFourCC("AVI ", file);

    WriteFourCC("LIST", file);
    WriteDWORD(kUncompressedLayout.HeaderListSize(), file);
    WriteFourCC("hdrl", file);
    WriteFourCC("avih", file);
    WriteDWORD(kMainHeaderSize, file);
    WriteMainHeader(file);

    WriteFourCC("LIST", file);
    WriteDWORD(kUncompressedLayout.StreamListSize(), file);
    WriteFourCC("strl", file);
    WriteStreamHeader(file);
    WriteFourCC("strf", file);
    WriteDWORD(kBitmapInfoSize, file);
    WriteBitmapInfo(file);

    WriteFourCC("LIST", file);
    WriteDWORD(moviSize, file);
    WriteFourCC("movi", file);
    return Flush(file) ? 0 : -1;
}

// These are fourteen DWORDs, 56 bytes, and must agree with the kMainHeaderSize written just before
// them.
void AVIWriter::WriteMainHeader(std::FILE* file) const
{
    const std::uint32_t flags = (hasIndex ? kHasIndex : 0) | (avihExtraFlag ? kExtraFlag : 0);
    WriteDWORD(FrameMicroseconds(), file);  // dwMicroSecPerFrame
    WriteDWORD(0, file);                    // dwMaxBytesPerSec
    WriteDWORD(0, file);                    // dwPaddingGranularity
    WriteDWORD(flags, file);                // dwFlags
    WriteDWORD(frameCount, file);           // dwTotalFrames
    WriteDWORD(0, file);                    // dwInitialFrames
    WriteDWORD(1, file);                    // dwStreams
    WriteDWORD(CalcFrameSize(), file);      // dwSuggestedBufferSize
    WriteDWORD(width, file);                // dwWidth
    WriteDWORD(height, file);               // dwHeight
    for (int i = 0; i < 4; ++i)
        WriteDWORD(0, file);  // dwReserved
}

// Unlike the Motion-JPEG header, this one ends with the frame rectangle: 48 bytes of common fields
// and four WORDs make 56.
void AVIWriter::WriteStreamHeader(std::FILE* file) const
{
    WriteFourCC("strh", file);
    WriteDWORD(kUncompressedLayout.streamHeaderSize, file);
    WriteFourCC("vids", file);                            // fccType
    WriteFourCC("DIB ", file);                            // fccHandler
    WriteDWORD(0, file);                                  // dwFlags
    WriteWORD(0, file);                                   // wPriority
    WriteWORD(0, file);                                   // wLanguage
    WriteDWORD(0, file);                                  // dwInitialFrames
    // The rate divided by the scale is the frames per second: 1000000 / 40000 is 25.
    WriteDWORD(FrameMicroseconds(), file);                // dwScale
    WriteDWORD(kMicrosecondsPerSecond, file);             // dwRate
    WriteDWORD(0, file);                                  // dwStart
    WriteDWORD(frameCount, file);                         // dwLength
    WriteDWORD(CalcFrameSize(), file);                    // dwSuggestedBufferSize
    WriteDWORD(0, file);                                  // dwQuality
    WriteDWORD(0, file);                                  // dwSampleSize
    WriteWORD(0, file);                                   // rcFrame.left
    WriteWORD(0, file);                                   // rcFrame.top
    WriteWORD(static_cast<std::uint16_t>(width), file);   // rcFrame.right
    WriteWORD(static_cast<std::uint16_t>(height), file);  // rcFrame.bottom
}

void AVIWriter::WriteBitmapInfo(std::FILE* file)
{
    // Must precede the CalcFrameSize call below, which reads it. This assignment is also why the
    // method is not const.
    bitsPerPixel = kBitsPerPixel;
    WriteDWORD(kBitmapInfoSize, file);   // biSize
    WriteDWORD(width, file);             // biWidth
    WriteDWORD(height, file);            // biHeight, positive for bottom-up rows
    WriteWORD(1, file);                  // biPlanes
    WriteWORD(kBitsPerPixel, file);      // biBitCount
    WriteDWORD(kUncompressedRgb, file);  // biCompression
    WriteDWORD(CalcFrameSize(), file);   // biSizeImage
    WriteDWORD(kPixelsPerMeter, file);   // biXPelsPerMeter
    WriteDWORD(kPixelsPerMeter, file);   // biYPelsPerMeter
    WriteDWORD(0, file);                 // biClrUsed
    WriteDWORD(0, file);                 // biClrImportant
}

void AVIWriter::TakeFrameFormat(const ImagePtr& image)
{
    bitsPerPixel = static_cast<std::uint32_t>(image->GetBitsPerPixel());
    if (bitsPerPixel != kBitsPerPixel)
        Fail(kAVIAppend, UnsupportedFormatMessage("BitsPerPixel != 24"));

    // Bounded first, so that their product cannot wrap.
    constexpr std::uint64_t kLargestSide = std::numeric_limits<std::int32_t>::max();
    // With both sides below 2^31, a row takes less than 2^32.6 bytes and a frame less than 2^63.6,
    // which still fits in 64 bits.
    if (image->GetWidth() > kLargestSide || image->GetHeight() > kLargestSide ||
        !kUncompressedLayout.CanHold(
            1, RowSizeOf(image->GetWidth(), bitsPerPixel) * image->GetHeight()))
        Fail(kAVIAppend, FrameTooLargeMessage());

    width = static_cast<std::uint32_t>(image->GetWidth());
    height = static_cast<std::uint32_t>(image->GetHeight());
    // CalcFrameSize reads the width and height set just above.
    frameSize = CalcFrameSize();
    // Divides without remainder, since frameSize is the filled row times the height.
    rowSize = frameSize / height;
}

// Only an image that comes before anything is written, with the file number still at most 1, sets
// the format. In a later file even the first image must match.
void AVIWriter::AppendUncompressed(const ImagePtr& image)
{
    if (fileNumber <= 1 && bytesWritten <= 0)
        TakeFrameFormat(image);
    else
        RequireSize(image, width, height);

    // Raw frames do not tell their size, and the final header may never come. The header so far may
    // hold the placeholder, or may have found no room.
    if (frameCount == 0 && !(SeekTo(AVIFilePointer.get(), 0) && WriteAVIHeader() == 0))
        Fail(kAVIAppend, WriteFileFailedMessage("AVI file header."));

    // What remains of rowSize is filler: for 5 pixels, 16 - 15 = 1 byte per row.
    const std::size_t pixelBytes = std::size_t{3} * width;
    const Rows rows{static_cast<const std::uint8_t*>(image->GetData()), height, image->GetStride(),
                    pixelBytes, rowSize - pixelBytes};
    // The last row goes first, as the positive biHeight declares.
    WriteFrameChunk(kAVIAppend, frameSize,
                    [&](std::FILE* file) { return WriteBottomUp(file, rows); });
}

}  // namespace Tolvaneer::Video
