#include "AVIWriter/AVIWriter.h"
#include "AVIWriter/Operations.h"
#include "diagnostics/Messages.h"
#include "h264/VNXH264EncoderWriter.h"
#include "jpeg/VNXJPEGEncoder.h"

namespace Tolvaneer::Video {
namespace {

// The width and height in a header that is written before the first frame.
constexpr std::uint32_t kPlaceholderSize = 10;

void RequireUsableFrameRate(const FileLayout& layout, double frameRate)
{
    const double microseconds = layout.frameMicroseconds(frameRate);
    if (!(microseconds >= 1.0 && microseconds < 0x1p32))
        Fail(kAVIOpen, Translate("The frame rate must give a frame duration from 1 to 4294967295 "
                                 "microseconds."));
}

template <class Step>
void RunWithoutThrowing(Step step) noexcept
{
    try {
        step();
    } catch (...) {
        // A failure has been logged where it was found, and a destructor can do no more.
    }
}

}  // namespace

AVIWriter::AVIWriter() = default;

AVIWriter::~AVIWriter()
{
    RunWithoutThrowing([this] { AVIClose(); });
    RunWithoutThrowing([this] { CloseMP4Writer(kAVIWriterDestructor); });
}

void AVIWriter::AVIOpen(const char* name, AVIOption* option)
{
    RequireUsableFrameRate(kUncompressedLayout, option->frameRate);
    AVIClose();
    bitsPerPixel = kBitsPerPixel;
    rowSize = 0;
    StartRecording(name, Codec::Uncompressed, option->frameRate);
}

void AVIWriter::AVIOpen(const char* name, MJPGOption* option)
{
    if (!option)
        Fail(kAVIOpen, NotInitializedMessage("MJPGOptions"));
    RequireUsableFrameRate(kMotionJPEGLayout, option->frameRate);
    AVIClose();
    mjpgOption = *option;
    StartRecording(name, Codec::MotionJPEG, option->frameRate);
}

void AVIWriter::StartRecording(const char* name, Codec kind, double rate)
{
    codec = kind;
    frameRate = rate;
    width = kPlaceholderSize;
    height = kPlaceholderSize;
    frameSize = 0;
    fileNumber = 0;
    SetBaseFileName(name);
    AVIOpenSplit();
}

void AVIWriter::AVIOpenSplit()
{
    AVIClose(OnFailure::KeepFileOpen);
    frameCount = 0;
    bytesWritten = 0.0;
    hasIndex = true;
    if (codec == Codec::MotionJPEG) {
        jpegEncoder = std::make_unique<VNXJPEGEncoder>();
        jpegEncoder->Init();
        jpegEncoder->SetQuality(mjpgOption.quality);  // One that it refuses leaves its default.
        jpegIndex = std::make_unique<std::vector<JPEGImgInfo>>();
    }

    TakeNextFileName(kAVIOpenSplit, ".avi");
    AVIFilePointer = OpenForWriting(fileName);
    if (!AVIFilePointer)
        Fail(kAVIOpenSplit, OpenFileFailedMessage(fileName));

    // The file stays open when this header fails: frames can follow once there is room, and the
    // final header takes its place.
    if (codec == Codec::MotionJPEG) {
        if (WriteAVIHeader_MJPEG() != 0)
            Fail(kAVIOpenSplit, WriteFileFailedMessage("AVI file header"));
    } else if (WriteAVIHeader() != 0) {
        Fail(kAVIOpenSplit, WriteFileFailedMessage("AVI file header."));
    }
}

void AVIWriter::AVIClose(OnFailure onFailure)
{
    if (codec == Codec::H264)
        AVIClose_H264();
    else if (AVIFilePointer && codec == Codec::MotionJPEG)
        AVIClose_MJPEG(onFailure);
    else if (AVIFilePointer)
        FinishFile(kAVIClose, onFailure);
}

void AVIWriter::SetMaximumFileSize(unsigned int megabytes)
{
    maxFileSizeMB = megabytes;
}

}  // namespace Tolvaneer::Video
