extern "C" {
#include <libavutil/imgutils.h>
}

#include "FFMPEGVideoEncoder/EventLog.h"
#include "FFMPEGVideoEncoder/FFMPEGVideoEncoder.h"
#include "FFMPEGVideoEncoder/VideoEncoderContext.h"
#include "ffmpeg/Output.h"

namespace Tolvaneer::Video {
namespace {

constexpr const char* kWriteFrame = "TolvaneerWriteFrame";

// Returns null if the scaler cannot be made or set up. The source format is read from srcPicture,
// so it follows the byte order that AllocatePictures chose for the codec.
FFmpeg::ScalerPtr CreateScaler(const VideoEncoderContext& context)
{
    const VideoEncoderConfig& config = context.config;
    FFmpeg::ScalerPtr scaler(sws_getContext(config.srcWidth, config.srcHeight,
                                            static_cast<AVPixelFormat>(context.srcPicture->format),
                                            config.dstWidth, config.dstHeight, AV_PIX_FMT_YUV420P,
                                            context.swsFlags, nullptr, nullptr, nullptr));
    // OpenCodec sets this range for Motion-JPEG. The scaler would otherwise produce studio range,
    // where white has luma 235 instead of 255.
    if (scaler && context.codecContext->color_range == AVCOL_RANGE_JPEG) {
        constexpr int kFullRange = 1;
        constexpr int kUnchanged = 1 << 16;  // Contrast and saturation are 16.16 factors.
        const int* matrix = sws_getCoefficients(SWS_CS_ITU601);
        if (sws_setColorspaceDetails(scaler.get(), matrix, kFullRange, matrix, kFullRange, 0,
                                     kUnchanged, kUnchanged) < 0)
            return nullptr;
    }
    return scaler;
}

// Copies the caller's pixels into srcPicture and scales them into dstPicture, whose planes
// context.frame borrows, so the result is ready for the encoder without another copy.
bool ConvertPicture(VideoEncoderContext& context, const std::uint8_t* pixels)
{
    const VideoEncoderConfig& config = context.config;
    AVFrame& source = *context.srcPicture;
    // The caller's rows have no gaps: 100 pixels take 300 bytes. Rows in srcPicture may be longer,
    // so the copy steps through each side by its own line size.
    const int rowSize = config.srcWidth * kSourceBytesPerPixel;
    av_image_copy_plane(source.data[0], source.linesize[0], pixels, rowSize, rowSize,
                        config.srcHeight);

    const FFmpeg::ScalerPtr scaler = CreateScaler(context);
    if (!scaler)
        LogEvent(kWriteFrame, "Failure initializing scaling engine.");
    LogEvent(kWriteFrame, "Source line size: %d", source.linesize[0]);
    // The scaler may be null here, as the lines above only log; the test on the left then prevents
    // the call.
    return scaler && sws_scale(scaler.get(), source.data, source.linesize, 0, config.srcHeight,
                               context.dstPicture->data, context.dstPicture->linesize) >= 0;
}

int ConvertAndEncode(VideoEncoderContext& context, const std::uint8_t* pixels)
{
    if (!ConvertPicture(context, pixels)) {
        LogEvent(kWriteFrame, "Skipped writing frame.");
        return LogFailure(kWriteFrame, "Image was not buffered.", kEncoderOutOfMemory);
    }

    const FFmpeg::EncodeResult result =
        FFmpeg::EncodeAndWrite(*context.codecContext, context.frame.get(), *context.formatContext);
    // An encoder error is reported ahead of a muxer error.
    if (result.encoderError != 0) {
        LogEvent(kWriteFrame, "Failure encoding image frame.");
        return LogFailure(kWriteFrame, "Image was not buffered.", kEncoderIOFailure);
    }
    // No packet is not a failure, since the encoder may hold the frame until a later call. The
    // second message can therefore accompany kEncoderOk.
    LogEvent(kWriteFrame, result.packets > 0 ? "Image was buffered." : "Image was not buffered.");
    if (result.muxerError != 0)
        return LogFailure(kWriteFrame, "Error writing stream to disk.", kEncoderIOFailure);
    return kEncoderOk;
}

}  // namespace

int TolvaneerWriteFrame(void* handle, const std::uint8_t* pixels)
{
    auto* context = static_cast<VideoEncoderContext*>(handle);
    if (!context || !pixels || context->config.srcWidth < 1)
        return LogFailure(kWriteFrame, "Invalid input.", kEncoderInvalidArgument);

    // The status is kept until the pts has advanced, so a failed frame still uses up its time. If
    // the third frame fails at pts 2, the next one gets pts 3.
    const int status = ConvertAndEncode(*context, pixels);
    // In the encoder's time base; the packets are rescaled on their way to the muxer.
    context->frame->pts = ++context->frameCount;
    return status;
}

}  // namespace Tolvaneer::Video
