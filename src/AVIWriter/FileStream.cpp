#include "AVIWriter/FileStream.h"

#include <sys/stat.h>
#include <unistd.h>

#if defined(_WIN32)
#include <io.h>
#else
#include <sys/uio.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <span>
#include <utility>

namespace Tolvaneer::Video {
namespace {

// Through the default buffer, a frame takes hundreds of system calls instead of a few.
constexpr std::size_t kStreamBufferSize = std::size_t{1} << 20;

constexpr std::uint8_t kZeros[3] = {};

static_assert(sizeof(off_t) == 8, "Build with _FILE_OFFSET_BITS=64.");

#if !defined(_WIN32)
// In a virtual machine that has been idle, writes of 2 MiB and more can be five times slower,
// likely because they get huge pages that it has handed back to its host.
constexpr std::size_t kLargestWrite = std::size_t{1} << 20;

bool WriteAll(int descriptor, std::span<iovec> pieces)
{
    while (!pieces.empty()) {
        const ssize_t result = writev(descriptor, pieces.data(), static_cast<int>(pieces.size()));
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return false;

        auto written = static_cast<std::size_t>(result);
        for (; !pieces.empty() && written >= pieces[0].iov_len; pieces = pieces.subspan(1))
            written -= pieces[0].iov_len;
        if (written > 0)
            pieces[0] = {static_cast<char*>(pieces[0].iov_base) + written,
                         pieces[0].iov_len - written};
    }
    return true;
}
#endif

}  // namespace

FilePtr OpenForWriting(const std::string& path)
{
    FileCloser closer{std::make_unique_for_overwrite<char[]>(kStreamBufferSize)};
    char* const buffer = closer.buffer.get();
    FilePtr file(std::fopen(path.c_str(), "wb"), std::move(closer));
    if (file)
        std::setvbuf(file.get(), buffer, _IOFBF, kStreamBufferSize);
    return file;
}

bool SeekTo(std::FILE* file, std::uint64_t offset)
{
    std::clearerr(file);
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

bool Flush(std::FILE* file)
{
    return std::fflush(file) == 0 && !std::ferror(file);
}

#if defined(_WIN32)
bool WriteBottomUp(std::FILE* file, const Rows& rows)
{
    for (std::size_t row = rows.count; row-- > 0;) {
        if (std::fwrite(rows.top + row * rows.stride, 1, rows.size, file) < rows.size ||
            std::fwrite(kZeros, 1, rows.padding, file) < rows.padding)
            return false;
    }
    return true;
}
#else
// The kernel gathers the rows from where they are. A copy into the stream's buffer on the way would
// add a quarter to the time.
bool WriteBottomUp(std::FILE* file, const Rows& rows)
{
    if (!Flush(file))
        return false;
    const std::size_t rowsPerWrite =
        std::max<std::size_t>(kLargestWrite / (rows.size + rows.padding), 1);
    std::array<iovec, IOV_MAX> pieces;
    for (std::size_t row = rows.count; row > 0;) {
        const std::size_t lastRow = row - std::min(row, rowsPerWrite);
        std::size_t used = 0;
        while (row > lastRow && used + 2 <= pieces.size()) {
            pieces[used++] = {const_cast<std::uint8_t*>(rows.top + --row * rows.stride), rows.size};
            if (rows.padding > 0)
                pieces[used++] = {const_cast<std::uint8_t*>(kZeros), rows.padding};
        }
        if (!WriteAll(fileno(file), {pieces.data(), used}))
            return false;
    }
    return true;
}
#endif

bool CutTo(std::FILE* file, std::uint64_t length)
{
    struct stat status {};
    if (fstat(fileno(file), &status) != 0)
        return false;
    if (std::cmp_less_equal(status.st_size, length))
        return true;
#if defined(_WIN32)
    return _chsize_s(fileno(file), static_cast<off_t>(length)) == 0;
#else
    return ftruncate(fileno(file), static_cast<off_t>(length)) == 0;
#endif
}

bool CloseFile(FilePtr file)
{
    return std::fclose(file.release()) == 0;
}

}  // namespace Tolvaneer::Video
