#include <algorithm>
#include <cstring>

#include "AVIWriter/AVIWriter.h"

namespace Tolvaneer::Video {

std::size_t AVIWriter::WriteData(const void* data, std::int32_t count, std::FILE* file)
{
    return count > 0 ? std::fwrite(data, 1, static_cast<std::size_t>(count), file) : 0;
}

std::size_t AVIWriter::WriteString(const char* text, std::FILE* file)
{
    return std::fwrite(text, 1, std::strlen(text), file);
}

std::size_t AVIWriter::WriteFourCC(const char* code, std::FILE* file)
{
    return WriteString(code, file);
}

std::size_t AVIWriter::WriteRawDWORD(std::uint32_t value, std::FILE* file)
{
    return WriteData(&value, sizeof value, file);
}

std::uint32_t AVIWriter::FixEndianDWORD(std::uint32_t value) const
{
    return bigEndianHost ? SwapDWORD(value) : value;
}

void AVIWriter::WriteDWORD(std::uint32_t value, std::FILE* file) const
{
    WriteRawDWORD(FixEndianDWORD(value), file);
}

void AVIWriter::WriteWORD(std::uint16_t value, std::FILE* file) const
{
    const std::uint16_t field = bigEndianHost ? SwapWORD(value) : value;
    WriteData(&field, sizeof field, file);
}

bool AVIWriter::ReverseBytes(std::uint8_t* bytes, std::int32_t count)
{
    if (count > 0)
        std::reverse(bytes, bytes + count);
    return true;
}

}  // namespace Tolvaneer::Video
