#include "ffmpeg/Output.h"

namespace Tolvaneer::Video::FFmpeg {
namespace {

// FFmpeg reads whatever precedes a colon as a protocol; "cam-12:30" is a file.
std::string LocalUrl(const std::string& path)
{
    return "file:" + path;
}

int Flush(AVIOContext* file)
{
    if (!file)
        return 0;
    avio_flush(file);
    return file->error;
}

int WritePacket(AVPacket& packet, AVRational encoderTimeBase, AVFormatContext& output)
{
    const AVStream& stream = *output.streams[0];
    packet.stream_index = stream.index;
    packet.duration = 1;  // Without a duration, an MP4 file ends where its last frame begins.
    av_packet_rescale_ts(&packet, encoderTimeBase, stream.time_base);
    const int error = av_interleaved_write_frame(&output, &packet);
    return error < 0 ? error : Flush(output.pb);
}

}  // namespace

OutputContextPtr AllocateOutput(const std::string& path, const char* container)
{
    AVFormatContext* output = nullptr;
    avformat_alloc_output_context2(&output, nullptr, container, LocalUrl(path).c_str());
    return OutputContextPtr(output);
}

int OpenFile(const std::string& path, FilePtr& file)
{
    AVIOContext* opened = nullptr;
    const int error = avio_open(&opened, LocalUrl(path).c_str(), AVIO_FLAG_WRITE);
    file.reset(opened);
    return error < 0 ? error : 0;
}

int CloseFile(FilePtr& file)
{
    const int writeError = Flush(file.get());
    const int closeError = avio_close(file.release());
    return writeError < 0 ? writeError : closeError;
}

int OpenEncoder(AVCodecContext& encoder)
{
    // x264 leaks memory when it refuses its parameters, so it is not shown any that it would.
    if (encoder.codec_id == AV_CODEC_ID_H264) {
        constexpr int kLargestSide = 16384;
        constexpr int kLowestBitRate = 1000;  // It counts in whole kilobits.
        if (encoder.width % 2 != 0 || encoder.height % 2 != 0 || encoder.width > kLargestSide ||
            encoder.height > kLargestSide)
            return AVERROR(EINVAL);
        if (encoder.bit_rate > 0 && encoder.bit_rate < kLowestBitRate)
            encoder.bit_rate = kLowestBitRate;
    }
    return avcodec_open2(&encoder, nullptr, nullptr);
}

int DescribeStream(AVStream& stream, const AVCodecContext& encoder)
{
    stream.time_base = encoder.time_base;
    return avcodec_parameters_from_context(stream.codecpar, &encoder);
}

int WriteHeader(AVFormatContext& output)
{
    const int error = avformat_write_header(&output, nullptr);
    return error < 0 ? error : Flush(output.pb);
}

EncodeResult EncodeAndWrite(AVCodecContext& encoder, const AVFrame* frame, AVFormatContext& output)
{
    EncodeResult result;
    const PacketPtr packet(av_packet_alloc());
    result.encoderError = packet ? avcodec_send_frame(&encoder, frame) : AVERROR(ENOMEM);

    // Goes on after a failed write: an encoder with packets waiting would refuse the next frame.
    while (result.encoderError == 0) {
        const int received = avcodec_receive_packet(&encoder, packet.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            break;
        result.encoderError = received;
        if (received == 0 && packet->size > 0) {
            ++result.packets;
            const int error = WritePacket(*packet, encoder.time_base, output);
            if (result.muxerError == 0)
                result.muxerError = error;
        }
    }
    return result;
}

int Flush(AVFormatContext& output)
{
    const int error = av_interleaved_write_frame(&output, nullptr);
    return error < 0 ? error : Flush(output.pb);
}

int WriteTrailer(AVFormatContext& output)
{
    const int error = av_write_trailer(&output);
    return error < 0 ? error : Flush(output.pb);
}

}  // namespace Tolvaneer::Video::FFmpeg
