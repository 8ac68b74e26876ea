/*
 * Builds and finishes an MP4 output through FFmpeg. Init checks the parameters, attaches the data
 * writer's stream to a new context and writes the header, Flush works only while that context
 * exists, and Close ends it with the trailer. The context moves into `output` only once the header
 * is written, so a failing Init leaves that member as it was.
 */
#include "h264/MP4Muxer.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <utility>

#include "ffmpeg/Output.h"

namespace Tolvaneer::Video {
namespace {

bool IsOneH264Track(const MuxerParams& params)
{
    // The count is tested before trackParams is read, so default parameters with their null
    // pointer are refused without touching it.
    return params.systemType == SystemType::MP4 && params.trackCount == 1 &&
           params.trackParams->type == TrackType::Video &&
           params.trackParams->info.streamType == StreamType::H264 &&
           params.trackParams->info.colorFormat == ColorFormat::Planar420;
}

int SetOptions(AVFormatContext& movie, std::uint32_t flags, const AVCodecContext& encoder)
{
    if (flags & kMovieHeaderFirst) {
        if (const int error = av_opt_set(movie.priv_data, "movflags", "+faststart", 0); error < 0)
            return error;
    }
    // The track's start is stored in this scale; the default would round it to milliseconds.
    return av_opt_set_int(movie.priv_data, "movie_timescale", encoder.time_base.den, 0);
}

}  // namespace

int MP4Muxer::Init(const MuxerParams& params, const AVCodecContext& encoder)
{
    if (!IsOneH264Track(params))
        return kMediaInvalidParameter;

    FFmpeg::OutputContextPtr movie = FFmpeg::AllocateOutput(params.dataWriter->Path(), "mp4");
    AVStream* track = movie ? avformat_new_stream(movie.get(), nullptr) : nullptr;
    if (!track)
        return AVERROR(ENOMEM);
    movie->pb = params.dataWriter->Stream();
    if (const int error = FFmpeg::DescribeStream(*track, encoder); error < 0)
        return error;
    // The options take effect while the header is written, so they have to be set before it.
    if (const int error = SetOptions(*movie, params.flags, encoder); error < 0)
        return error;
    if (const int error = FFmpeg::WriteHeader(*movie); error < 0)
        return error;
    output = std::move(movie);
    return kMediaOk;
}

int MP4Muxer::Flush()
{
    return output ? FFmpeg::Flush(*output) : kMediaOutOfOrder;
}

int MP4Muxer::Close()
{
    // Emptying the member first frees the context on return even if the trailer fails, and lets a
    // second Close return kMediaOk.
    const FFmpeg::OutputContextPtr movie = std::move(output);
    return movie ? FFmpeg::WriteTrailer(*movie) : kMediaOk;
}

}  // namespace Tolvaneer::Video
