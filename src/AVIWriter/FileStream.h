#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// Buffered file streams with 64-bit offsets. A stream remembers a failed write, so a run of writes
// is checked as a whole: SeekTo begins it and Flush gives its result.
namespace Tolvaneer::Video {

struct FileCloser {
    std::unique_ptr<char[]> buffer;  // The stream's, which must outlive it.

    void operator()(std::FILE* file) const { std::fclose(file); }
};

using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Creates or empties the file; null when that fails.
FilePtr OpenForWriting(const std::string& path);

// Moves to the offset and forgets earlier failures.
[[nodiscard]] bool SeekTo(std::FILE* file, std::uint64_t offset);

// Whether everything written since SeekTo has been handed to the operating system.
[[nodiscard]] bool Flush(std::FILE* file);

// Rows in memory, each of which is followed in the file by up to three zero bytes.
struct Rows {
    const std::uint8_t* top;
    std::size_t count;
    std::size_t stride;
    std::size_t size;
    std::size_t padding;
};

// Writes the last row first. May go past the stream, so the next write must begin with SeekTo.
[[nodiscard]] bool WriteBottomUp(std::FILE* file, const Rows& rows);

// Drops whatever a flushed file holds beyond the length.
[[nodiscard]] bool CutTo(std::FILE* file, std::uint64_t length);

// Releases the file whatever the result.
[[nodiscard]] bool CloseFile(FilePtr file);

}  // namespace Tolvaneer::Video
