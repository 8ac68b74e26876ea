#include <algorithm>
#include <boost/checked_delete.hpp>

#include "AVIWriter/AVIWriter.h"
#include "AVIWriter/Operations.h"
#include "diagnostics/Messages.h"
#include "jpeg/VNXJPEGEncoder.h"

namespace Tolvaneer::Video {
namespace {

// Where a JPEG has "JFIF", and a Motion-JPEG frame "AVI1".
constexpr std::int32_t kIdentifierStart = 6;
constexpr std::int32_t kIdentifierEnd = 10;

// The code as the number whose little-endian bytes are its characters.
constexpr std::uint32_t FourCC(const char (&code)[5])
{
    return static_cast<std::uint32_t>(code[0] | code[1] << 8 | code[2] << 16 | code[3] << 24);
}

}  // namespace

int AVIWriter::WriteAVIHeader_MJPEG()
{
    if (!kMotionJPEGLayout.CanHold(frameCount, PayloadSize()))
        return -1;
    std::FILE* const file = AVIFilePointer.get();
    const std::uint32_t declaredFrames = std::max(frameCount, 1U);  // Even in an empty file.
    const auto payload = static_cast<std::uint32_t>(PayloadSize());

    WriteFourCC("RIFF", file);
    WriteDWORD(static_cast<std::uint32_t>(FinishedLength() - kChunkHeaderSize), file);
    WriteFourCC("AVI ", file);
    WriteHeaderList_MJPEG(declaredFrames, file);
    WriteFourCC("LIST", file);
    WriteDWORD(kListTypeSize + declaredFrames * kChunkHeaderSize + payload, file);
    WriteFourCC("movi", file);
    return Flush(file) ? 0 : -1;
}

void AVIWriter::WriteHeaderList_MJPEG(std::uint32_t declaredFrames, std::FILE* file) const
{
    const auto bytesPerSecond = static_cast<std::uint32_t>(
        static_cast<std::uint64_t>(bytesWritten / declaredFrames * frameRate));

    // clang-format off
    std::uint32_t list[] = {
        FourCC("LIST"), kMotionJPEGLayout.HeaderListSize(), FourCC("hdrl"),
        FourCC("avih"), kMainHeaderSize,
        FrameMicroseconds(),       // dwMicroSecPerFrame
        bytesPerSecond,            // dwMaxBytesPerSec
        0,                         // dwPaddingGranularity
        hasIndex ? kHasIndex : 0,  // dwFlags
        declaredFrames,            // dwTotalFrames
        0,                         // dwInitialFrames
        1,                         // dwStreams
        0,                         // dwSuggestedBufferSize
        width,                     // dwWidth
        height,                    // dwHeight
        0, 0, 0, 0,                // dwReserved

        FourCC("LIST"), kMotionJPEGLayout.StreamListSize(), FourCC("strl"),
        FourCC("strh"), kMotionJPEGLayout.streamHeaderSize,
        FourCC("vids"),            // fccType
        FourCC("MJPG"),            // fccHandler
        0,                         // dwFlags
        0,                         // wPriority, wLanguage
        0,                         // dwInitialFrames
        FrameMicroseconds(),       // dwScale
        kMicrosecondsPerSecond,    // dwRate
        0,                         // dwStart
        declaredFrames,            // dwLength
        0,                         // dwSuggestedBufferSize
        0,                         // dwQuality
        0,                         // dwSampleSize

        FourCC("strf"), kBitmapInfoSize,
        kBitmapInfoSize,           // biSize
        width,                     // biWidth
        height,                    // biHeight
        1 | kBitsPerPixel << 16,   // biPlanes, biBitCount
        FourCC("MJPG"),            // biCompression
        width * height * 3,        // biSizeImage
        0,                         // biXPelsPerMeter
        0,                         // biYPelsPerMeter
        0,                         // biClrUsed
        0,                         // biClrImportant
    };
    // clang-format on
    static_assert(sizeof list == kChunkHeaderSize + kMotionJPEGLayout.HeaderListSize());

    for (std::uint32_t& field : list)
        field = FixEndianDWORD(field);
    WriteData(list, sizeof list, file);
}

// The JPEG of a tiny or a noisy image is larger than the image, so the buffer has room for the
// worst case. What is never written costs no memory, but mapping it anew for each frame would cost
// time.
AVIWriter::JPEGBuffer AVIWriter::BufferFor(const ImagePtr& image)
{
    const std::uint32_t capacity = VNXJPEGEncoder::SufficientCapacity(image);
    if (capacity > jpegBuffer.capacity) {
        jpegBuffer.bytes.reset(new std::uint8_t[capacity],
                               boost::checked_array_deleter<std::uint8_t>());
        jpegBuffer.capacity = capacity;
    }
    return jpegBuffer;
}

void AVIWriter::AVIAppend_MJPEG(ImagePtr image)
{
    const JPEGBuffer buffer = BufferFor(image);  // Held here too: a split releases the file's.
    std::uint8_t* const jpeg = buffer.bytes.get();
    std::uint32_t length = buffer.capacity;
    if (jpegEncoder->Encode(image, jpeg, &length) != kJPEGOk)
        Fail(kAVIAppendMJPEG, Translate("Failed to encode the image as JPEG."));
    const std::uint64_t size = RoundUpToDWORD(std::uint64_t{length});
    if (!kMotionJPEGLayout.CanHold(1, size))
        Fail(kAVIAppendMJPEG, FrameTooLargeMessage());

    WriteFrameChunk(kAVIAppendMJPEG, static_cast<std::uint32_t>(size), [&](std::FILE* file) {
        WriteData(jpeg, kIdentifierStart, file);
        WriteFourCC("AVI1", file);
        WriteData(jpeg + kIdentifierEnd, static_cast<std::int32_t>(length) - kIdentifierEnd, file);
        WriteData(jpeg, static_cast<std::int32_t>(size - length), file);  // The filler.
        return Flush(file);
    });
    // Only now: a header gives the size of its own file's last frame.
    width = static_cast<std::uint32_t>(image->GetWidth());
    height = static_cast<std::uint32_t>(image->GetHeight());
}

void AVIWriter::AVIClose_MJPEG(OnFailure onFailure)
{
    FinishFile(kAVICloseMJPEG, onFailure);
}

}  // namespace Tolvaneer::Video
