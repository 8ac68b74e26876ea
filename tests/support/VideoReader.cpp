/*
 * Reads a video back through FFmpeg so that tests can compare it with what they wrote. ReadVideo
 * opens the container, sets up a decoder for its first stream and passes packets one by one to
 * Decode, which appends BGR pictures, key frame indices and colour labels to one shared
 * DecodedVideo. A last call without a packet drains the decoder. FFmpeg errors go through Check
 * and become exceptions, while the owning pointers release whatever was opened.
 */
#include "support/VideoReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Tolvaneer::Tests {
namespace {

// FFmpeg's free functions take the address of a pointer in order to null it, so the deleter passes
// the address of its own parameter.
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(&object); })>;

using Input = Owned<AVFormatContext, avformat_close_input>;
using Packet = Owned<AVPacket, av_packet_free>;
using Frame = Owned<AVFrame, av_frame_free>;
using Decoder = Owned<AVCodecContext, avcodec_free_context>;

void Check(int result, const std::string& step)
{
    if (result < 0)
        throw std::runtime_error("FFmpeg failed to " + step + ": " + std::to_string(result));
}

Input OpenInput(const std::string& path)
{
    AVFormatContext* input = nullptr;
    // The "file:" prefix keeps a colon in the path from being read as a protocol name.
    Check(avformat_open_input(&input, ("file:" + path).c_str(), nullptr, nullptr), "open " + path);
    return Input(input);
}

Packet ReadPacket(AVFormatContext& input)
{
    Packet packet(av_packet_alloc());
    const int result = av_read_frame(&input, packet.get());
    // The end of the file becomes a null packet, which ends the callers' loops; other negative
    // results throw.
    if (result == AVERROR_EOF)
        return nullptr;
    Check(result, "read a packet");
    // A damaged packet can arrive with a successful result and only this flag set, so a made-up -1
    // makes Check throw.
    Check(packet->flags & AV_PKT_FLAG_CORRUPT ? -1 : 0, "read a whole packet");
    return packet;
}

Picture ToPicture(const AVFrame& frame)
{
    const Frame bgr(av_frame_alloc());
    bgr->format = AV_PIX_FMT_BGR24;
    bgr->width = frame.width;
    bgr->height = frame.height;
    Check(av_frame_get_buffer(bgr.get(), 0), "allocate a picture");
    SwsContext* scaler = sws_getContext(
        frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width,
        frame.height, AV_PIX_FMT_BGR24, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT,
        nullptr, nullptr, nullptr);
    sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, bgr->data, bgr->linesize);
    sws_freeContext(scaler);

    Picture picture{
        static_cast<std::size_t>(frame.width), static_cast<std::size_t>(frame.height), {}};
    for (std::ptrdiff_t y = 0; y < frame.height; ++y) {
        // Rows may be padded to linesize bytes, so only 3 * width are copied: 15 for a width of 5.
        const std::uint8_t* row = bgr->data[0] + y * bgr->linesize[0];
        picture.bgr.insert(picture.bgr.end(), row, row + 3 * picture.width);
    }
    return picture;
}

bool IsKeyFrame(const AVFrame& frame)
{
#if defined(AV_FRAME_FLAG_KEY)  // Since FFmpeg 6.1.
    return (frame.flags & AV_FRAME_FLAG_KEY) != 0;
#else
    return frame.key_frame != 0;
#endif
}

std::string ColorsOf(const AVFrame& frame)
{
    return std::string(av_color_range_name(frame.color_range)) + ' ' +
           av_color_space_name(frame.colorspace) + ' ' +
           av_color_primaries_name(frame.color_primaries) + ' ' +
           av_color_transfer_name(frame.color_trc);
}

void Decode(AVCodecContext& decoder, const AVPacket* packet, DecodedVideo& video)
{
    Check(avcodec_send_packet(&decoder, packet), "decode a packet");
    const Frame frame(av_frame_alloc());
    int result = 0;
    // One packet may yield no frame or several. The loop ends on EAGAIN when the decoder wants
    // more input, and on EOF once it is drained.
    while ((result = avcodec_receive_frame(&decoder, frame.get())) == 0) {
        // Taken before the push, the size is this frame's own index: 0 for the first.
        if (IsKeyFrame(*frame))
            video.keyFrames.push_back(video.frames.size());
        video.colors = ColorsOf(*frame);
        video.frames.push_back(ToPicture(*frame));
    }
    if (result != AVERROR(EAGAIN) && result != AVERROR_EOF)
        Check(result, "decode a frame");
}

}  // namespace

DecodedVideo ReadVideo(const std::string& path)
{
    DecodedVideo video;
    const Input input = OpenInput(path);
    // A file without streams gives an empty result, before streams[0] is touched.
    if (input->nb_streams == 0)
        return video;
    EXPECT_EQ(input->nb_streams, 1U);
    const AVStream& stream = *input->streams[0];
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    const Decoder decoder(avcodec_alloc_context3(codec));
    Check(avcodec_parameters_to_context(decoder.get(), stream.codecpar), "describe the stream");
    // Makes the decoder report errors it detects.
    decoder->err_recognition = AV_EF_EXPLODE;
    Check(avcodec_open2(decoder.get(), codec, nullptr), "open the decoder");
    video.codec = codec->name;

    while (const Packet packet = ReadPacket(*input)) {
        // Ticks count in units of the stream's time base: 3 ticks of 1/25 give 0.12 seconds.
        const std::int64_t ticks = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        video.times.push_back(static_cast<double>(ticks) * av_q2d(stream.time_base));
        Decode(*decoder, packet.get(), video);
    }
    // The null packet flushes frames that the decoder still holds back.
    Decode(*decoder, nullptr, video);
    // Packets come in decoding order, which differs from display order when frames are reordered.
    std::sort(video.times.begin(), video.times.end());
    return video;
}

std::vector<std::size_t> ReadPacketSizes(const std::string& path)
{
    std::vector<std::size_t> sizes;
    const Input input = OpenInput(path);
    while (const Packet packet = ReadPacket(*input))
        sizes.push_back(static_cast<std::size_t>(packet->size));
    return sizes;
}

}  // namespace Tolvaneer::Tests
