#include <limits>
#include <utility>

#include "AVIWriter/AVIWriter.h"
#include "AVIWriter/Operations.h"
#include "diagnostics/Messages.h"
#include "h264/VNXH264EncoderWriter.h"

namespace Tolvaneer::Video {
namespace {

// Cuts off the fraction. What does not fit becomes 0, which the encoder module refuses.
std::int32_t ToField(double value)
{
    const bool fits = value >= 0 && value <= std::numeric_limits<std::int32_t>::max();
    return fits ? static_cast<std::int32_t>(value) : 0;
}

VideoEncoderConfig ConfigFor(const H264Option& option)
{
    VideoEncoderConfig config{};
    config.codecType = CodecType::H264;
    config.scalerMode = ScalerMode::Bicubic;
    config.srcHeight = config.dstHeight = static_cast<std::int32_t>(option.height);
    config.srcWidth = config.dstWidth = static_cast<std::int32_t>(option.width);
    config.timeBaseNum = 1;
    config.timeBaseDen = ToField(option.frameRate);
    config.gopSize = 5;
    config.spare = 1;
    config.bitRate = static_cast<std::int32_t>(option.bitrate);
    config.srcStride = ToField(3.0 * option.width);
    return config;
}

}  // namespace

void AVIWriter::AVIOpen(const char* name, H264Option* option)
{
    if (!option)
        Fail(kAVIOpen, NotInitializedMessage("H264Option"));
    AVIClose();
    h264Option = *option;
    codec = Codec::H264;
    encoderConfig = ConfigFor(h264Option);

    SetBaseFileName(name);
    const std::string path = std::string(name) + ".avi";
    if (path.size() >= sizeof encoderConfig.fileName)
        Fail(kAVIOpen, OpenFileFailedMessage(path));
    path.copy(encoderConfig.fileName, path.size());

    if (TolvaneerCreateVideoEncoder(&encoderHandle, &encoderConfig) != kEncoderOk)
        Fail(kAVIOpen, "Failed to initialize Varnex video encoding engine.");
}

int AVIWriter::WriteAVIHeader_H264()
{
    return -1;  // The header of an H.264 file is the muxer's.
}

void AVIWriter::AVIAppend_H264(ImagePtr image)
{
    if (!encoderHandle)
        Fail(kAVIAppendH264, "Varnex video encoding engine has not been initialized.");
    if (!image->GetData())
        return;
    RequireSize(image, h264Option.width, h264Option.height);

    // The module takes rows without gaps, and a conversion gives them.
    if (image->GetStride() != 3 * image->GetWidth())
        image = image->Convert(PixelFormatEnums::Bgr24, ColorProcessingAlgorithm::Default);
    const auto* pixels = static_cast<const std::uint8_t*>(image->GetData());
    if (TolvaneerWriteFrame(encoderHandle, pixels) != kEncoderOk)
        Fail(kAVIAppendH264, "Error when attempting to write frame.");
}

void AVIWriter::AVIClose_H264()
{
    if (encoderHandle && TolvaneerDestroyVideoEncoder(&encoderHandle) != kEncoderOk)
        Fail(kAVICloseH264, WriteFileFailedMessage(encoderConfig.fileName));
}

void AVIWriter::AVIOpenSplit_H264()
{
    // Of any kind: the counters below are all that an open AVI file knows of its frames.
    AVIClose();
    CloseMP4Writer(kAVIOpenSplitH264);

    h264Writer = std::make_unique<VNXH264EncoderWriter>();
    if (h264Writer->InitEncoder(&h264Option) != kMediaOk)
        Fail(kAVIOpenSplitH264, Translate("There was a problem applying H264Options."));
    frameCount = 0;
    bytesWritten = 0.0;
    TakeNextFileName(kAVIOpenSplitH264, ".mp4");
    if (h264Writer->OpenFile(fileName.c_str()) != kMediaOk)
        Fail(kAVIOpenSplitH264, OpenFileFailedMessage(fileName));
}

void AVIWriter::CloseMP4Writer(const Operation& operation)
{
    const std::unique_ptr<VNXH264EncoderWriter> writer = std::move(h264Writer);
    if (writer && writer->Close() != kMediaOk)
        Fail(operation, WriteFailedMessage());
}

}  // namespace Tolvaneer::Video
