#pragma once

#include <string>

#include "ffmpeg/Handles.h"

// Writing a file through FFmpeg. An int result is 0 or one of FFmpeg's negative error codes.
//
// FFmpeg buffers its writes and keeps the first error for later, so each step here flushes and
// asks. After that error the file takes nothing more, and every later step reports it again.
namespace Tolvaneer::Video::FFmpeg {

// An output for a local path, in the named container or, for null, the one of the path's
// extension. Null when there is none. Creates no file.
OutputContextPtr AllocateOutput(const std::string& path, const char* container);

// Creates or replaces the file at a local path.
int OpenFile(const std::string& path, FilePtr& file);

// Closes the file, if there is one, whatever the result.
int CloseFile(FilePtr& file);

// Opens an encoder whose fields are set.
int OpenEncoder(AVCodecContext& encoder);

// Gives the stream the parameters and the time base of its opened encoder.
int DescribeStream(AVStream& stream, const AVCodecContext& encoder);

int WriteHeader(AVFormatContext& output);

struct EncodeResult {
    int packets = 0;  // How many the encoder gave, whether or not they could be written.
    int encoderError = 0;
    int muxerError = 0;

    int Error() const { return encoderError != 0 ? encoderError : muxerError; }
};

// Hands the encoder a frame that lasts one tick of the encoder's time base, and writes each packet
// that is ready into the output's only stream. No frame drains the encoder, for good.
EncodeResult EncodeAndWrite(AVCodecContext& encoder, const AVFrame* frame, AVFormatContext& output);

int Flush(AVFormatContext& output);
int WriteTrailer(AVFormatContext& output);

}  // namespace Tolvaneer::Video::FFmpeg
