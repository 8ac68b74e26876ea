#include "h264/H264Encoder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Tolvaneer::Video {
namespace {

// Within these bounds a rate has a close fraction whose terms suit an MP4 file's time scale.
constexpr double kLowestFrameRate = 0.001;
constexpr int kHighestFrameRate = 100000;

bool IsEncodable(const VideoStreamInfo& info)
{
    constexpr std::uint32_t kLargest = std::numeric_limits<int>::max();
    return info.width <= kLargest && info.height <= kLargest && info.bitrate <= kLargest &&
           info.frameRate >= kLowestFrameRate && info.frameRate <= kHighestFrameRate;
}

}  // namespace

int H264Encoder::Init(const H264EncoderParams& params)
{
    const VideoStreamInfo& info = params.info;
    if (!IsEncodable(info))
        return kMediaInvalidParameter;
    const AVCodec* h264 = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!h264)
        return AVERROR_ENCODER_NOT_FOUND;
    FFmpeg::CodecContextPtr context(avcodec_alloc_context3(h264));
    if (!context)
        return AVERROR(ENOMEM);

    FFmpeg::Silence(*context);
    context->width = static_cast<int>(info.width);
    context->height = static_cast<int>(info.height);
    context->bit_rate = info.bitrate;
    context->framerate = av_d2q(info.frameRate, kHighestFrameRate);
    context->time_base = av_inv_q(context->framerate);
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->colorspace = AVCOL_SPC_SMPTE170M;  // Untold, players take large pictures for BT.709.
    // GStreamer with OpenH264 drops the range unless these two are labelled as well.
    context->color_primaries = AVCOL_PRI_SMPTE170M;
    context->color_trc = AVCOL_TRC_SMPTE170M;
    context->color_range = AVCOL_RANGE_MPEG;
    context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (const int error = FFmpeg::OpenEncoder(*context); error < 0)
        return error;

    codec = std::move(context);
    frameRate = info.frameRate;
    return kMediaOk;
}

FFmpeg::EncodeResult H264Encoder::Encode(const PlanarPicture& picture, double startTime,
                                         MP4Muxer& muxer)
{
    if (!AcceptsFrames() || !muxer.Output())
        return {.encoderError = kMediaOutOfOrder};
    const FFmpeg::FramePtr frame(av_frame_alloc());
    if (!frame)
        return {.encoderError = AVERROR(ENOMEM)};

    std::copy(picture.yvuImage.begin(), picture.yvuImage.end(), frame->data);
    std::copy(picture.yvuStride.begin(), picture.yvuStride.end(), frame->linesize);
    frame->width = picture.imgSize.width;
    frame->height = picture.imgSize.height;
    frame->format = AV_PIX_FMT_YUV420P;
    // The time goes in with the picture, because the packets come out in another order.
    frame->pts = std::llround(startTime * frameRate);
    return FFmpeg::EncodeAndWrite(*codec, frame.get(), *muxer.Output());
}

int H264Encoder::Drain(MP4Muxer& muxer)
{
    if (!codec || !muxer.Output())
        return kMediaOutOfOrder;
    if (std::exchange(drained, true))
        return kMediaOk;
    return FFmpeg::EncodeAndWrite(*codec, nullptr, *muxer.Output()).Error();
}

}  // namespace Tolvaneer::Video
