#pragma once

#include <Tolvaneer/ImagePtr.h>
#include <Tolvaneer/Video/VideoOptions.h>

#include <cstdint>

#include "h264/FileWriter.h"
#include "h264/H264Encoder.h"
#include "h264/MP4Muxer.h"
#include "h264/MediaTypes.h"

namespace Tolvaneer::Video {

// Encodes images to H.264 into one MP4 file, its movie header ahead of the media data. A writer
// serves one file, by the operations in their order here. Each returns 0, a MediaStatus or
// FFmpeg's error code; a call out of order returns kMediaOutOfOrder and changes nothing.
class VNXH264EncoderWriter {
public:
    VNXH264EncoderWriter() = default;
    VNXH264EncoderWriter(const VNXH264EncoderWriter&) = delete;
    VNXH264EncoderWriter& operator=(const VNXH264EncoderWriter&) = delete;
    virtual ~VNXH264EncoderWriter();

    // May be tried again until it succeeds. A width or height of 0 is kMediaInvalidParameter.
    int InitEncoder(const H264Option* given);

    // Creates or replaces the file at a local path.
    int OpenFile(const char* fileName);

    // Takes a Bgr24 image of the option's size; refuses any other with kMediaFailed. The first
    // frame starts one frame length after 0.
    int EncodeFrame(ImagePtr image);

    // Writes the frames that the encoder still holds; no frame can follow.
    int Flush();

    // Flushes, writes the movie and closes the file; safe in every state. When the movie cannot be
    // written, the file stays open until the next Close or the destructor.
    int Close();

    bool IsOpen() const;

private:
    H264Encoder encoder;
    H264Option option;
    MP4Muxer muxer;
    FileWriter fileWriter;
    MuxerParams muxerParams;
    FileWriterParams fileWriterParams;
    VideoStreamInfo streamInfo;
    std::uint32_t frameCount = 0;
    double frameDuration = 0.0;
};

}  // namespace Tolvaneer::Video
