#pragma once

#include <cstddef>
#include <cstdint>

#include "jpeg/Libjpeg.h"

namespace Tolvaneer::Video {

// A destination for libjpeg that fills the caller's buffer and fails the compression when that is
// too small. jpeg_mem_dest would silently move to memory of its own instead.
class MemoryOutput : public jpeg_destination_mgr {
public:
    MemoryOutput();

    void Open(std::uint8_t* buffer, std::size_t size);
    std::size_t Position() const { return isFull ? capacity : capacity - free_in_buffer; }

private:
    static boolean OnFull(j_compress_ptr codec);
    void CatchOverflow();

    std::size_t capacity = 0;
    bool isFull = false;
    JOCTET overflow = 0;
};

}  // namespace Tolvaneer::Video
