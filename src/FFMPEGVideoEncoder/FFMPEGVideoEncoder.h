#pragma once

#include <cstdint>

// Encodes packed 24-bit frames into one container file: create, any number of frames, destroy.
// Every event is logged as a line on the standard error stream.
namespace Tolvaneer::Video {

// The module's results: negated POSIX error numbers.
enum EncoderStatus : int {
    kEncoderOk = 0,
    kEncoderCannotOpenFile = -2,
    kEncoderIOFailure = -5,
    kEncoderOutOfMemory = -12,
    kEncoderInvalidArgument = -22,
};

// H.264 takes its pixels as B, G, R; the others as R, G, B.
enum class CodecType : std::int32_t { RawVideo = 0, MotionJPEG = 1, H264 = 2 };

enum class ScalerMode : std::int32_t { FastBilinear = 0, Bilinear = 1, Bicubic = 2 };

struct VideoEncoderConfig {
    CodecType codecType;
    ScalerMode scalerMode;
    char fileName[260];  // A local path with its terminator; its extension picks the container.
    std::int32_t srcHeight;
    std::int32_t srcWidth;
    std::int32_t dstHeight;    // Even.
    std::int32_t dstWidth;     // Even.
    std::int32_t timeBaseNum;  // A frame lasts timeBaseNum / timeBaseDen seconds.
    std::int32_t timeBaseDen;
    std::int32_t gopSize;    // The longest distance between key frames.
    std::int32_t spare;      // At least 1; has no effect.
    std::int32_t bitRate;    // Bits per second, at least 10.
    std::int32_t srcStride;  // Divided by srcWidth, the bytes per pixel: 3.
};
static_assert(sizeof(VideoEncoderConfig) == 308);

// Opens the encoder and the file, and writes the container's header. On success *handle is the new
// encoder. After a failure it is null and nothing is held, but for a null argument, which leaves
// it untouched.
int TolvaneerCreateVideoEncoder(void** handle, const VideoEncoderConfig* config);

// Encodes srcHeight rows of srcWidth pixels, without gaps. The encoder may hold the frame until a
// later call. A frame that fails leaves a gap in time, and the encoder stays usable.
int TolvaneerWriteFrame(void* handle, const std::uint8_t* pixels);

// Writes the frames still held and the trailer. Releases everything and clears *handle, also when
// the file could not be finished.
int TolvaneerDestroyVideoEncoder(void** handle);

void VarnexGreeting();

}  // namespace Tolvaneer::Video
