/*
 * Gives FFmpeg's C objects unique owners that free them on every path, including early returns.
 * One deleter type serves all the handles, and overload resolution on the pointer picks the
 * matching free function.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace Tolvaneer::Video::FFmpeg {

struct Release {
    // FFmpeg takes the pointer's address to null it; here that clears only the parameter.
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFormatContext* output) const { avformat_free_context(output); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    // The result of closing is lost here. Code that needs it must release the pointer and close
    // the file itself.
    void operator()(AVIOContext* file) const { avio_close(file); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

using CodecContextPtr = std::unique_ptr<AVCodecContext, Release>;
using FilePtr = std::unique_ptr<AVIOContext, Release>;
using FramePtr = std::unique_ptr<AVFrame, Release>;
using OutputContextPtr = std::unique_ptr<AVFormatContext, Release>;  // Does not own its file.
using PacketPtr = std::unique_ptr<AVPacket, Release>;
using ScalerPtr = std::unique_ptr<SwsContext, Release>;

// Keeps one codec out of FFmpeg's log, whose level belongs to the application.
inline void Silence(AVCodecContext& codec)
{
    codec.log_level_offset = AV_LOG_MAX_OFFSET;
}

}  // namespace Tolvaneer::Video::FFmpeg
