#pragma once

#include <cstdint>

#include "FFMPEGVideoEncoder/FFMPEGVideoEncoder.h"
#include "ffmpeg/Handles.h"

namespace Tolvaneer::Video {

inline constexpr int kSourceBytesPerPixel = 3;

// The state of one encoder; a handle is its address.
struct VideoEncoderContext {
    VideoEncoderConfig config{};
    FFmpeg::CodecContextPtr codecContext;
    const AVCodec* codec = nullptr;
    FFmpeg::FramePtr frame;  // Borrows dstPicture's planes; its pts is that of the next frame.
    AVStream* stream = nullptr;
    FFmpeg::OutputContextPtr formatContext;
    const AVOutputFormat* outputFormat = nullptr;
    FFmpeg::FramePtr srcPicture;
    FFmpeg::FramePtr dstPicture;
    std::int32_t swsFlags = 0;
    AVCodecID codecId = AV_CODEC_ID_NONE;
    std::int32_t frameCount = 0;
    FFmpeg::FilePtr file;  // Null for a container that opens its files itself.
};

}  // namespace Tolvaneer::Video
