/*
 * Turns images into an H.264 track in an MP4 file by joining an encoder, a muxer and a file
 * writer. InitEncoder fixes the size and frame length, OpenFile opens the file and starts the
 * movie in it, and EncodeFrame converts an image to planar form and hands it to the encoder
 * together with the muxer. Close drains the encoder, finishes the movie and then closes the file,
 * an order that matters because the trailer still goes through the open file.
 */
#include "h264/VNXH264EncoderWriter.h"

#include <optional>

#include "h264/PlanarPicture.h"

namespace Tolvaneer::Video {

VNXH264EncoderWriter::~VNXH264EncoderWriter()
{
    // A destructor cannot report a result, so callers who need to know whether the movie was
    // written call Close themselves.
    Close();
}

int VNXH264EncoderWriter::InitEncoder(const H264Option* given)
{
    if (encoder.IsInitialized())
        return kMediaOutOfOrder;
    option = *given;
    if (option.width == 0 || option.height == 0)
        return kMediaInvalidParameter;

    streamInfo = {option.width, option.height, option.frameRate, option.bitrate};
    frameDuration = 1.0 / streamInfo.frameRate;
    const H264EncoderParams currParams{streamInfo};
    return encoder.Init(currParams);
}

int VNXH264EncoderWriter::OpenFile(const char* fileName)
{
    if (!encoder.AcceptsFrames() || IsOpen())
        return kMediaOutOfOrder;
    if (!fileName)
        return kMediaInvalidParameter;
    fileWriterParams.fileName = fileName;
    if (const int status = fileWriter.Open(fileWriterParams); status != kMediaOk)
        return status;

    streamInfo.colorFormat = ColorFormat::Planar420;
    streamInfo.streamType = StreamType::H264;
    const TrackParams track{TrackType::Video,
                            streamInfo,
                            {.preferredInputSize = 1000000, .preferredOutputSize = 1000000}};
    muxerParams = {SystemType::MP4, kMovieHeaderFirst, 1, &track, &fileWriter};
    const int status = muxer.Init(muxerParams, encoder.Context());
    // `track` is a local, so the pointer to it must not outlive this call.
    muxerParams.trackParams = nullptr;
    return status;
}

int VNXH264EncoderWriter::EncodeFrame(ImagePtr image)
{
    if (image->GetWidth() != option.width || image->GetHeight() != option.height ||
        image->GetPixelFormat() != PixelFormatEnums::Bgr24)
        return kMediaFailed;
    const std::optional<PlanarPicture> picture =
        ConvertToPlanar(static_cast<const std::uint8_t*>(image->GetData()), image->GetStride(),
                        {static_cast<int>(option.width), static_cast<int>(option.height)});
    if (!picture)
        return kMediaFailed;

    // At 25 frames a second the duration is 0.04, so frame 0 starts at 0.04 and frame 1 at 0.08.
    const double startTime = frameCount * frameDuration + frameDuration;
    const FFmpeg::EncodeResult result = encoder.Encode(*picture, startTime, muxer);
    // The count follows the encoder's result alone: if only a later stage fails, the next frame
    // still gets a new start time.
    if (result.encoderError == 0)
        ++frameCount;
    return result.Error();
}

int VNXH264EncoderWriter::Flush()
{
    // Draining comes first because it can still hand packets to the muxer. Both steps run, and the
    // earlier error wins.
    const int drained = encoder.Drain(muxer);
    const int flushed = muxer.Flush();
    return drained != kMediaOk ? drained : flushed;
}

int VNXH264EncoderWriter::Close()
{
    const int flushed = muxer.Output() ? Flush() : kMediaOk;
    // The muxer is already empty after a failure here, so the next Close passes this point and
    // closes the file.
    if (const int status = muxer.Close(); status != kMediaOk)
        return status;
    const int closed = fileWriter.Close();
    return flushed != kMediaOk ? flushed : closed;
}

bool VNXH264EncoderWriter::IsOpen() const
{
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    // No separate flag is kept: the file counts as open while the writer can report a position.
    return fileWriter.GetPosition(low, high) == kMediaOk;
}

}  // namespace Tolvaneer::Video
