/*
 * Creates and destroys video encoders. Creation checks the configuration and then runs four steps
 * on one context, each building on what the earlier ones stored there: container and stream,
 * codec, pictures, and finally the file with its header. If a step fails, the file is closed and
 * the context freed; otherwise the context's address becomes the caller's handle. Destruction
 * takes the context back, drains the encoder, writes the trailer and closes the file, in that
 * order.
 */
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

#include "FFMPEGVideoEncoder/EventLog.h"
#include "FFMPEGVideoEncoder/FFMPEGVideoEncoder.h"
#include "FFMPEGVideoEncoder/VideoEncoderContext.h"
#include "ffmpeg/Output.h"

namespace Tolvaneer::Video {
namespace {

constexpr const char* kCreate = "TolvaneerCreateVideoEncoder";
constexpr const char* kDestroy = "TolvaneerDestroyVideoEncoder";

// In the order of ScalerMode and of CodecType.
constexpr int kScalerFlags[] = {SWS_FAST_BILINEAR, SWS_BILINEAR, SWS_BICUBIC};
constexpr AVCodecID kCodecIds[] = {AV_CODEC_ID_RAWVIDEO, AV_CODEC_ID_MJPEG, AV_CODEC_ID_H264};

// The order matters: srcWidth is known to be at least 1 before it divides srcStride. That division
// drops the remainder, so for 100 pixels a stride from 300 to 399 gives 3. The search for a
// terminator keeps later uses of fileName as a C string inside the array.
bool HasValidFields(const VideoEncoderConfig& config)
{
    return config.bitRate >= 10 && config.srcHeight >= 1 && config.srcWidth >= 1 &&
           config.dstHeight >= 2 && config.dstWidth >= 2 && config.dstHeight % 2 == 0 &&
           config.dstWidth % 2 == 0 && config.timeBaseNum >= 1 && config.timeBaseDen >= 1 &&
           config.gopSize >= 1 && config.spare >= 1 &&
           config.srcStride / config.srcWidth == kSourceBytesPerPixel &&
           std::memchr(config.fileName, '\0', sizeof config.fileName);
}

// Logs and returns at the first failed check, so one call reports one cause.
int Validate(const VideoEncoderConfig& config)
{
    if (!HasValidFields(config))
        return LogFailure(kCreate, "Invalid encoding parameters.", kEncoderInvalidArgument);
    // The mode and the codec type come from the caller as plain integers and later index
    // kScalerFlags and kCodecIds, so a value outside the enum would read beyond those tables.
    if (config.scalerMode < ScalerMode::FastBilinear || config.scalerMode > ScalerMode::Bicubic)
        return LogFailure(kCreate, "Invalid scaler mode selected.", kEncoderInvalidArgument);
    if (config.codecType < CodecType::RawVideo || config.codecType > CodecType::H264)
        return LogFailure(kCreate, "Invalid codec type selected.", kEncoderInvalidArgument);
    return kEncoderOk;
}

// Above 1000 frames per second FFmpeg's AVI muxer falls back to a time base of 1/600, and then
// rejects the frames that share a tick.
bool IsTooFastForContainer(const VideoEncoderConfig& config, const AVOutputFormat& container)
{
    // The 64-bit factor keeps a large timeBaseNum from overflowing. A time base of 1/1000 is still
    // accepted, while 1/1001 is too fast.
    return std::string_view(container.name) == "avi" &&
           config.timeBaseDen > std::int64_t{1000} * config.timeBaseNum;
}

int CreateStream(VideoEncoderContext& context)
{
    context.formatContext = FFmpeg::AllocateOutput(context.config.fileName, nullptr);
    if (!context.formatContext)
        return LogFailure(kCreate, "Failed to allocate media context.", kEncoderOutOfMemory);
    context.outputFormat = context.formatContext->oformat;
    // Validate could not check this, because the container is known only once the output is
    // allocated.
    if (IsTooFastForContainer(context.config, *context.outputFormat))
        return LogFailure(kCreate, "Invalid encoding parameters.", kEncoderInvalidArgument);

    context.codec = avcodec_find_encoder(context.codecId);
    if (!context.codec)
        return LogFailure(kCreate, "Failed to locate desired codec.", kEncoderIOFailure);

    // The stream belongs to formatContext and is freed with it, so the context keeps a plain
    // pointer. The codec context is separate and has an owner of its own.
    context.stream = avformat_new_stream(context.formatContext.get(), context.codec);
    context.codecContext.reset(avcodec_alloc_context3(context.codec));
    if (!context.stream || !context.codecContext)
        return LogFailure(kCreate, "Failed to initialize stream.", kEncoderIOFailure);
    context.stream->id = static_cast<int>(context.formatContext->nb_streams) - 1;
    return kEncoderOk;
}

// Sets every parameter before opening, because the encoder reads them when it opens.
int OpenCodec(VideoEncoderContext& context)
{
    const VideoEncoderConfig& config = context.config;
    AVCodecContext& encoder = *context.codecContext;
    encoder.codec_id = context.codecId;
    encoder.bit_rate = config.bitRate;
    encoder.width = config.dstWidth;
    encoder.height = config.dstHeight;
    // One tick is one frame, so the pts simply counts frames: with 1/25, pts 50 lies at 2 seconds.
    encoder.time_base = {config.timeBaseNum, config.timeBaseDen};
    encoder.gop_size = config.gopSize;
    // All three codecs get this format. Its chroma planes have half the width and height, hence
    // the even destination sizes.
    encoder.pix_fmt = AV_PIX_FMT_YUV420P;
    if (config.codecType == CodecType::MotionJPEG)
        encoder.color_range = AVCOL_RANGE_JPEG;  // JPEG has no studio range.
    LogEvent(kCreate, "Src: %d x %d  Dst: %d x %d", config.srcWidth, config.srcHeight,
             config.dstWidth, config.dstHeight);

    // Such containers store the codec's headers once, in front, instead of within the packets. The
    // encoder has to know this before it opens.
    if (context.outputFormat->flags & AVFMT_GLOBALHEADER)
        encoder.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The stream is described only after a successful opening, since opening may fill in
    // parameters such as those headers.
    if (FFmpeg::OpenEncoder(encoder) < 0 || FFmpeg::DescribeStream(*context.stream, encoder) < 0)
        return LogFailure(kCreate, "Failed to open codec.", kEncoderIOFailure);
    return kEncoderOk;
}

// FFmpeg's own buffers have the spare bytes that the scaler reads and writes past a row's end.
FFmpeg::FramePtr AllocatePicture(AVPixelFormat format, int width, int height)
{
    FFmpeg::FramePtr picture(av_frame_alloc());
    if (!picture)
        return nullptr;
    // av_frame_get_buffer works out the planes from these three fields, so they come first.
    picture->format = format;
    picture->width = width;
    picture->height = height;
    return av_frame_get_buffer(picture.get(), 0) < 0 ? nullptr : std::move(picture);
}

int AllocatePictures(VideoEncoderContext& context)
{
    context.frame.reset(av_frame_alloc());
    if (!context.frame)
        return LogFailure(kCreate, "Failed to allocate frame.", kEncoderOutOfMemory);

    const VideoEncoderConfig& config = context.config;
    const AVPixelFormat sourceFormat =
        config.codecType == CodecType::H264 ? AV_PIX_FMT_BGR24 : AV_PIX_FMT_RGB24;
    context.srcPicture = AllocatePicture(sourceFormat, config.srcWidth, config.srcHeight);
    context.dstPicture = AllocatePicture(AV_PIX_FMT_YUV420P, config.dstWidth, config.dstHeight);
    if (!context.srcPicture || !context.dstPicture)
        return LogFailure(kCreate, "Failed to allocate picture.", kEncoderOutOfMemory);

    // Only plane pointers and line sizes are copied, not pixels. What the scaler writes to
    // dstPicture is therefore what the encoder sees through frame, and dstPicture has to live as
    // long as frame is used.
    AVFrame& frame = *context.frame;
    std::copy_n(context.dstPicture->data, AV_NUM_DATA_POINTERS, frame.data);
    std::copy_n(context.dstPicture->linesize, AV_NUM_DATA_POINTERS, frame.linesize);
    frame.width = config.dstWidth;
    frame.height = config.dstHeight;
    frame.format = AV_PIX_FMT_YUV420P;
    frame.pts = 0;
    return kEncoderOk;
}

// Runs last, because the header describes the stream that the earlier steps set up.
int StartFile(VideoEncoderContext& context)
{
    av_dump_format(context.formatContext.get(), 0, context.config.fileName, 1);
    // A container with this flag does its own file access. Then file stays null, which
    // CloseCodecAndFile counts as success.
    if (!(context.outputFormat->flags & AVFMT_NOFILE)) {
        if (FFmpeg::OpenFile(context.config.fileName, context.file) < 0)
            return LogFailure(kCreate, "Failed to open output file.", kEncoderCannotOpenFile);
        context.formatContext->pb = context.file.get();
    }
    if (FFmpeg::WriteHeader(*context.formatContext) < 0)
        return LogFailure(kCreate, "Failed to write header.", kEncoderIOFailure);
    return kEncoderOk;
}

// Closes what has something to say in the log; the rest goes with the context.
bool CloseCodecAndFile(VideoEncoderContext& context, const char* entryPoint)
{
    context.codecContext.reset();
    if (!context.file)
        return true;
    // The format context outlives the file, so it must not keep a pointer to it.
    context.formatContext->pb = nullptr;
    // Buffered bytes may reach the disk only on closing, so an error here can mean lost data.
    const int error = FFmpeg::CloseFile(context.file);
    LogEvent(entryPoint, "Closing file descriptor.");
    return error == 0;
}

}  // namespace

int TolvaneerCreateVideoEncoder(void** handle, const VideoEncoderConfig* config)
{
    VarnexGreeting();
    if (!handle || !config)
        return LogFailure(kCreate, "Invalid input.", kEncoderInvalidArgument);
    *handle = nullptr;
    if (const int status = Validate(*config); status != kEncoderOk)
        return status;

    // Running out of memory becomes a status here, not an exception.
    std::unique_ptr<VideoEncoderContext> context(new (std::nothrow) VideoEncoderContext);
    if (!context)
        return LogFailure(kCreate, "Memory error.", kEncoderOutOfMemory);
    // The encoder keeps its own copy, so the caller's structure is not needed after this call.
    context->config = *config;
    context->swsFlags = kScalerFlags[static_cast<int>(config->scalerMode)];
    context->codecId = kCodecIds[static_cast<int>(config->codecType)];

    for (const auto step : {CreateStream, OpenCodec, AllocatePictures, StartFile}) {
        if (const int status = step(*context); status != kEncoderOk) {
            // Closes and logs the file if StartFile had opened it; the unique_ptr frees the rest
            // on return.
            CloseCodecAndFile(*context, kCreate);
            return status;
        }
    }
    *handle = context.release();
    return kEncoderOk;
}

int TolvaneerDestroyVideoEncoder(void** handle)
{
    if (!handle || !*handle)
        return LogFailure(kDestroy, "Invalid input.", kEncoderInvalidArgument);
    // Clears the caller's handle before anything can fail and frees the context on every return. A
    // second call with the same variable is rejected as invalid input.
    const std::unique_ptr<VideoEncoderContext> context(
        static_cast<VideoEncoderContext*>(std::exchange(*handle, nullptr)));

    // Each step runs whatever became of the one before, to save as much as can be saved.
    AVFormatContext& output = *context->formatContext;
    // A null frame tells the encoder that no more will come, so it gives out those it still holds.
    // They must be written before the trailer.
    const bool drained =
        FFmpeg::EncodeAndWrite(*context->codecContext, nullptr, output).Error() == 0;
    const bool finished = FFmpeg::WriteTrailer(output) == 0;
    const bool closed = CloseCodecAndFile(*context, kDestroy);
    if (!drained || !finished || !closed)
        return LogFailure(kDestroy, "Error writing stream to disk.", kEncoderIOFailure);
    return kEncoderOk;
}

}  // namespace Tolvaneer::Video
