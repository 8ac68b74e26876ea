/*
 * Gives tests a scratch folder, helpers to read, cut and search bytes, and a simulated full disk.
 * InScratchFolder and FullDisk change the state of the whole process, its current folder and its
 * file size limit, and put it back when destroyed.
 */
#include "support/Files.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>

namespace Tolvaneer::Tests {

namespace fs = std::filesystem;

// `previous` is declared first and so is ready here. The process id keeps test processes that run
// side by side apart.
InScratchFolder::InScratchFolder() : folder(previous / ("scratch-" + std::to_string(getpid())))
{
    fs::remove_all(folder);
    fs::create_directory(folder);
    fs::current_path(folder);
}

InScratchFolder::~InScratchFolder()
{
    // Leaves the folder first, so that the process is not standing in what it removes.
    fs::current_path(previous);
    fs::remove_all(folder);
}

Bytes ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << "Cannot open " << path;
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> ListFiles()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        if (entry.is_regular_file())
            names.push_back(entry.path().generic_string().substr(2));
    }
    // Directory iteration has no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

// Keeps the low 32 bits: 0x12345678 becomes 78 56 34 12.
Field::Field(std::uint64_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

Bytes Join(std::initializer_list<Field> fields)
{
    Bytes joined;
    for (const Field& field : fields)
        joined.insert(joined.end(), field.bytes.begin(), field.bytes.end());
    return joined;
}

// Clamps both ends: of 5 bytes, offset 3 and count 10 give the last 2.
Bytes Slice(const Bytes& bytes, std::size_t offset, std::size_t count)
{
    offset = std::min(offset, bytes.size());
    return {bytes.data() + offset, bytes.data() + offset + std::min(count, bytes.size() - offset)};
}

std::uint32_t DwordAt(const Bytes& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = value << 8 | bytes.at(offset + i);
    return value;
}

std::size_t Find(const Bytes& bytes, std::string_view text)
{
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return std::min(all.find(text), bytes.size());
}

#if !defined(_WIN32)
FullDisk::FullDisk(std::uint64_t length)
{
    // By default this signal would end the process; ignored, it lets the write fail instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous);
    // Keeping the hard limit lets the destructor raise the soft one again.
    const rlimit limit{length, previous.rlim_max};
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &previous);
}

// Includes the descriptor of the iteration itself, so compare counts and don't read one alone.
std::ptrdiff_t CountOpenFiles()
{
    return std::distance(fs::directory_iterator("/proc/self/fd"), {});
}
#endif

}  // namespace Tolvaneer::Tests
