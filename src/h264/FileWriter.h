#pragma once

#include <cstdint>
#include <string>

#include "ffmpeg/Handles.h"

namespace Tolvaneer::Video {

struct FileWriterParams {
    std::string fileName;  // A local path of fewer than 1024 characters.
};

// The file that the MP4 muxer writes into. Its destruction closes a file that is still open.
class FileWriter {
public:
    // Creates or replaces the file.
    int Open(const FileWriterParams& params);
    int Close();

    // The two halves of the 64-bit write position; fails exactly when no file is open.
    int GetPosition(std::uint32_t& low, std::uint32_t& high) const;

    const std::string& Path() const { return path; }
    AVIOContext* Stream() const { return file.get(); }

private:
    std::string path;
    FFmpeg::FilePtr file;
};

}  // namespace Tolvaneer::Video
