extern "C" {
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <utility>
#include <vector>

#include "ffmpeg/Handles.h"
#include "jpeg/decoding/FrameDecoders.h"
#include "jpeg/decoding/Planes.h"

// libjpeg-turbo 2 decodes 8-bit samples only, so these frames go to FFmpeg.
namespace Tolvaneer::Video {
namespace {

// The stream without its comments and application segments, from which FFmpeg guesses that a
// picture is upside down or interlaced, and declaring the given precision.
std::vector<std::uint8_t> BareStream(const JPEGStream& stream, std::uint8_t precision)
{
    constexpr std::size_t kPrecisionOffset = 4;
    std::vector<std::uint8_t> bare{kMarkerPrefix, kSOI};
    for (const Segment& segment : stream.segments) {
        if (segment.marker >= kAPP0)
            continue;
        const std::size_t start = bare.size();
        bare.insert(bare.end(), segment.bytes.begin(), segment.bytes.end());
        if (segment.marker <= kSOF3)
            bare[start + kPrecisionOffset] = precision;
    }
    bare.insert(bare.end(), {kMarkerPrefix, kEOI});
    return bare;
}

FFmpeg::FramePtr DecodeFrame(ByteSpan bytes)
{
    const AVCodec* mjpeg = avcodec_find_decoder(AV_CODEC_ID_MJPEG);
    const FFmpeg::CodecContextPtr decoder(avcodec_alloc_context3(mjpeg));
    const FFmpeg::PacketPtr packet(av_packet_alloc());
    FFmpeg::FramePtr frame(av_frame_alloc());
    if (!decoder || !packet || !frame || !std::in_range<int>(bytes.size()) ||
        av_new_packet(packet.get(), static_cast<int>(bytes.size())) < 0)
        return nullptr;
    std::copy(bytes.begin(), bytes.end(), packet->data);

    FFmpeg::Silence(*decoder);
    decoder->err_recognition = AV_EF_EXPLODE;
    if (avcodec_open2(decoder.get(), mjpeg, nullptr) < 0 ||
        avcodec_send_packet(decoder.get(), packet.get()) < 0 ||
        avcodec_receive_frame(decoder.get(), frame.get()) < 0)
        return nullptr;
    return frame;
}

// Whatever FFmpeg calls the format, its planes hold the components in the stream's order, shifted
// to the top of 16 bits. Empty when they do not have the sizes that the stream's header gives.
std::vector<Plane> PlanesOf(const AVFrame& frame, const JPEGStream& stream)
{
    const AVPixFmtDescriptor& format =
        *av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame.format));
    if (std::cmp_not_equal(frame.width, stream.width) ||
        std::cmp_not_equal(frame.height, stream.height) ||
        format.nb_components != stream.components.size() || format.comp[0].step != 2)
        return {};

    std::vector<Plane> planes;
    for (std::size_t i = 0; i < stream.components.size(); ++i) {
        const Sampling& sampling = stream.components[i].sampling;
        if (sampling.horizontal << (i > 0 ? format.log2_chroma_w : 0) !=
                stream.largestSampling.horizontal ||
            sampling.vertical << (i > 0 ? format.log2_chroma_h : 0) !=
                stream.largestSampling.vertical)
            return {};
        planes.push_back({reinterpret_cast<const std::uint16_t*>(frame.data[i]),
                          static_cast<std::size_t>(frame.linesize[i]) / 2, 16 - stream.precision});
    }
    return planes;
}

}  // namespace

bool DecodeTwelveBit(DecoderCore& core, const JPEGStream& stream,
                     const DestinationImage& destination)
{
    // FFmpeg makes up the end of a scan that is a little short, and ignores what is left over of
    // one that has gone astray. Entropy coding is the same at both precisions, so libjpeg can tell.
    if (!HasIntactScans(core, BareStream(stream, 8)))
        return false;

    const FFmpeg::FramePtr frame = DecodeFrame(BareStream(stream, 12));
    const std::vector<Plane> planes = frame ? PlanesOf(*frame, stream) : std::vector<Plane>();
    if (planes.empty())
        return false;
    InterleavePlanes(stream, planes, destination);
    return true;
}

}  // namespace Tolvaneer::Video
