#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#if !defined(_WIN32)
#include <sys/resource.h>
#endif

namespace Tolvaneer::Tests {

using Bytes = std::vector<std::uint8_t>;

// Runs each test in an empty folder of its own.
class InScratchFolder : public testing::Test {
protected:
    InScratchFolder();
    ~InScratchFolder() override;

private:
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path folder;
};

Bytes ReadFile(const std::string& path);

// The files below the current folder, sorted, with forward slashes.
std::vector<std::string> ListFiles();

// A four-character code or a little-endian 32-bit number, for spelling out the bytes of a file.
struct Field {
    Field(const char (&code)[5]) : bytes(code, code + 4) {}
    Field(Bytes raw) : bytes(std::move(raw)) {}
    Field(std::uint64_t value);

    Bytes bytes;
};

Bytes Join(std::initializer_list<Field> fields);
Bytes Slice(const Bytes& bytes, std::size_t offset, std::size_t count);
std::uint32_t DwordAt(const Bytes& bytes, std::size_t offset);

// The bytes' size when the text is not among them.
std::size_t Find(const Bytes& bytes, std::string_view text);

// What the action writes on the standard error stream, with "\n" for line ends on every platform.
template <class Action>
std::string LogOf(Action action)
{
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(action());
    std::string log = testing::internal::GetCapturedStderr();
    std::erase(log, '\r');
    return log;
}

#if !defined(_WIN32)
// While it lives, the disk is full for every file that has reached the given length.
class FullDisk {
public:
    explicit FullDisk(std::uint64_t length);
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit previous{};
};

std::ptrdiff_t CountOpenFiles();
#endif

}  // namespace Tolvaneer::Tests
