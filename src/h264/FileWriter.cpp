/*
 * Opens, closes and measures the output file, keeping its path. An overlong name is refused before
 * anything changes, whereas a failed open has already replaced the path.
 */
#include "h264/FileWriter.h"

#include "ffmpeg/Output.h"
#include "h264/MediaTypes.h"

namespace Tolvaneer::Video {

int FileWriter::Open(const FileWriterParams& params)
{
    constexpr std::size_t kLongestName = 1023;
    if (params.fileName.size() > kLongestName)
        return kMediaInvalidParameter;
    path = params.fileName;
    return FFmpeg::OpenFile(path, file);
}

int FileWriter::Close()
{
    return FFmpeg::CloseFile(file);
}

int FileWriter::GetPosition(std::uint32_t& low, std::uint32_t& high) const
{
    if (!file)
        return kMediaOutOfOrder;
    const std::int64_t position = avio_tell(file.get());
    // Position 0x100000005 splits into low 5 and high 1.
    low = static_cast<std::uint32_t>(position);
    high = static_cast<std::uint32_t>(position >> 32);
    return kMediaOk;
}

}  // namespace Tolvaneer::Video
