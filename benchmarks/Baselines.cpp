/*
 * Provides the yardsticks for the benchmarks: plain file writes, libjpeg compression and two
 * FFmpeg encodes. The FFmpeg pair get a codec context from CreateEncoder, set their own options
 * and only then open it, because the codec reads them at that point. Encode then converts and
 * sends the frames and passes each packet to a callback. Failed checks throw from Require, and the
 * FFmpeg handles unwind.
 */
#include "Baselines.h"

#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "ffmpeg/Handles.h"

namespace {

using namespace Tolvaneer::Video::FFmpeg;

void Require(bool condition)
{
    if (!condition)
        throw std::runtime_error("A baseline failed.");
}

CodecContextPtr CreateEncoder(AVCodecID id, AVPixelFormat format, const Footage& footage)
{
    CodecContextPtr encoder(avcodec_alloc_context3(avcodec_find_encoder(id)));
    encoder->width = footage.width;
    encoder->height = footage.height;
    encoder->pix_fmt = format;
    encoder->time_base = {1, kFrameRate};
    return encoder;
}

// `encoder` must already be open. `take` may run several times for one frame or not at all, and
// its packet is reused, so the contents last only for the call.
void Encode(AVCodecContext& encoder, const Footage& footage,
            const std::function<void(AVPacket&)>& take)
{
    const FramePtr frame(av_frame_alloc());
    frame->format = encoder.pix_fmt;
    frame->width = footage.width;
    frame->height = footage.height;
    // With AV_CODEC_FLAG_QSCALE set, FFmpeg reads the quantiser from the frame, not from the
    // context.
    frame->quality = encoder.global_quality;
    Require(av_frame_get_buffer(frame.get(), 0) == 0);
    const ScalerPtr scaler(sws_getContext(footage.width, footage.height, AV_PIX_FMT_BGR24,
                                          footage.width, footage.height, encoder.pix_fmt,
                                          SWS_BICUBIC, nullptr, nullptr, nullptr));
    const PacketPtr packet(av_packet_alloc());
    const auto send = [&](const AVFrame* input) {
        Require(avcodec_send_frame(&encoder, input) == 0);
        // Takes the packets that are ready, so that the encoder has room for the next frame.
        while (avcodec_receive_packet(&encoder, packet.get()) == 0)
            take(*packet);
    };

    for (int number = 0; number < footage.frames; ++number) {
        const std::uint8_t* const planes[4] = {
            static_cast<const std::uint8_t*>(footage.Frame(number)->GetData())};
        const int strides[4] = {3 * footage.width};
        // The encoder may still refer to the last frame's buffer. This then switches to a new one,
        // so that scaling cannot overwrite a picture that is still waiting.
        Require(av_frame_make_writable(frame.get()) == 0);
        sws_scale(scaler.get(), planes, strides, 0, footage.height, frame->data, frame->linesize);
        frame->pts = number;
        send(frame.get());
    }
    // A null frame makes the encoder give out the packets it has held back.
    send(nullptr);
}

}  // namespace

void WriteLargeBlocks(const Footage& footage)
{
    constexpr std::streamsize kBlockSize = 1 << 20;
    std::ofstream file;
    // Comes before open, because libstdc++ ignores the request once the file is open.
    file.rdbuf()->pubsetbuf(nullptr, 0);
    file.open(kBaselineFile, std::ios::binary);
    for (int number = 0; number < footage.frames; ++number) {
        const Tolvaneer::ImagePtr& image = footage.Frame(number);
        const auto* bytes = static_cast<const char*>(image->GetData());
        const auto size = static_cast<std::streamsize>(image->GetImageSize());
        // A 1920x1080 frame has 6220800 bytes: five full blocks and a last one of 977920.
        for (std::streamsize at = 0; at < size; at += kBlockSize)
            file.write(bytes + at, std::min(size - at, kBlockSize));
    }
    file.close();
    // Stream errors stick, so one check covers the open, the writes and the close.
    Require(file.good());
}

void CompressWithLibjpeg(const Footage& footage)
{
    jpeg_error_mgr errors{};
    jpeg_compress_struct info{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    info.image_width = footage.width;
    info.image_height = footage.height;
    info.input_components = 3;
    info.in_color_space = JCS_EXT_BGR;
    // Depends on in_color_space, so it comes after that; it resets quality and sampling, so it
    // comes before those.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kJpegQuality, TRUE);
    // By default libjpeg halves the chroma in both directions; equal factors keep it at full size.
    info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;

    std::vector<JOCTET> buffer(footage.Frame(0)->GetImageSize());
    std::vector<JSAMPROW> rows(footage.height);
    for (int number = 0; number < footage.frames; ++number) {
        const Tolvaneer::ImagePtr& image = footage.Frame(number);
        for (std::size_t y = 0; y < rows.size(); ++y)
            rows[y] = static_cast<JSAMPROW>(image->GetData()) + y * image->GetStride();
        JOCTET* output = buffer.data();
        unsigned long size = buffer.size();
        jpeg_mem_dest(&info, &output, &size);
        jpeg_start_compress(&info, TRUE);
        jpeg_write_scanlines(&info, rows.data(), info.image_height);
        jpeg_finish_compress(&info);
    }
    jpeg_destroy_compress(&info);
}

void CompressWithFFmpegMjpeg(const Footage& footage)
{
    const CodecContextPtr encoder = CreateEncoder(AV_CODEC_ID_MJPEG, AV_PIX_FMT_YUVJ444P, footage);
    encoder->thread_count = 1;
    encoder->flags |= AV_CODEC_FLAG_QSCALE;
    encoder->global_quality = 5 * FF_QP2LAMBDA;  // A fixed quantiser, as JPEG quality is.
    Require(avcodec_open2(encoder.get(), nullptr, nullptr) == 0);
    Encode(*encoder, footage, [](AVPacket&) {});
}

void RecordWithFFmpegH264(const Footage& footage)
{
    const CodecContextPtr encoder = CreateEncoder(AV_CODEC_ID_H264, AV_PIX_FMT_YUV420P, footage);
    encoder->bit_rate = kBitRate;
    encoder->gop_size = 5;
    Require(avcodec_open2(encoder.get(), nullptr, nullptr) == 0);

    AVFormatContext* allocated = nullptr;
    Require(avformat_alloc_output_context2(&allocated, nullptr, nullptr, kBaselineFile) == 0);
    const OutputContextPtr output(allocated);
    AVStream* stream = avformat_new_stream(output.get(), nullptr);
    stream->time_base = encoder->time_base;
    // Comes after avcodec_open2, which settles the codec's final parameters.
    Require(avcodec_parameters_from_context(stream->codecpar, encoder.get()) == 0);
    Require(avio_open(&output->pb, kBaselineFile, AVIO_FLAG_WRITE) == 0);
    const FilePtr file(output->pb);
    Require(avformat_write_header(output.get(), nullptr) == 0);
    Encode(*encoder, footage, [&](AVPacket& packet) {
        // Takes over the packet's data and leaves the packet blank, ready for Encode to reuse.
        Require(av_interleaved_write_frame(output.get(), &packet) == 0);
    });
    Require(av_write_trailer(output.get()) == 0);
}
