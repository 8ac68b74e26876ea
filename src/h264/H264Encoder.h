#pragma once

#include "ffmpeg/Output.h"
#include "h264/MP4Muxer.h"
#include "h264/MediaTypes.h"
#include "h264/PlanarPicture.h"

namespace Tolvaneer::Video {

struct H264EncoderParams {
    VideoStreamInfo info;
};

// Encodes one stream of planar pictures into an MP4 muxer, without a word in the log.
class H264Encoder {
public:
    int Init(const H264EncoderParams& params);

    // The picture lasts one frame from startTime, in seconds. It may be held until Drain.
    FFmpeg::EncodeResult Encode(const PlanarPicture& picture, double startTime, MP4Muxer& muxer);

    // Hands the muxer the frames still held and ends the stream. A second call does nothing.
    int Drain(MP4Muxer& muxer);

    bool IsInitialized() const { return codec != nullptr; }
    bool AcceptsFrames() const { return codec && !drained; }
    const AVCodecContext& Context() const { return *codec; }

private:
    FFmpeg::CodecContextPtr codec;
    double frameRate = 0;
    bool drained = false;
};

}  // namespace Tolvaneer::Video
