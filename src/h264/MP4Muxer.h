#pragma once

#include <cstdint>

#include "ffmpeg/Handles.h"
#include "h264/FileWriter.h"
#include "h264/MediaTypes.h"

namespace Tolvaneer::Video {

enum class SystemType { None = 0, MP4 = 0x140000 };
enum class TrackType { None = 0, Video = 2 };

inline constexpr std::uint32_t kMovieHeaderFirst = 0x100;

// Hints for a track's sample buffer. FFmpeg sizes each packet itself and has no use for them.
struct MediaBufferParams {
    std::uint32_t preferredInputSize = 0;
    std::uint32_t numberOfFrames = 0;
    std::uint32_t preferredOutputSize = 0;
};

struct TrackParams {
    TrackType type = TrackType::None;
    VideoStreamInfo info;
    MediaBufferParams buffer;
};

struct MuxerParams {
    SystemType systemType = SystemType::None;
    std::uint32_t flags = 0;
    int trackCount = 0;
    const TrackParams* trackParams = nullptr;  // Read only during Init.
    FileWriter* dataWriter = nullptr;          // Stays open until the muxer is closed.
};

// Writes an MP4 file of one H.264 track.
class MP4Muxer {
public:
    int Init(const MuxerParams& params, const AVCodecContext& encoder);
    int Flush();
    // Writes the movie. Whatever the result, the muxer is closed afterwards.
    int Close();

    // Null unless the muxer is between Init and Close.
    AVFormatContext* Output() const { return output.get(); }

private:
    FFmpeg::OutputContextPtr output;
};

}  // namespace Tolvaneer::Video
