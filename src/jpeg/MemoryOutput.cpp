#include "jpeg/MemoryOutput.h"

namespace Tolvaneer::Video {

MemoryOutput::MemoryOutput() : jpeg_destination_mgr{}
{
    init_destination = [](j_compress_ptr) {};
    empty_output_buffer = OnFull;
    term_destination = [](j_compress_ptr) {};
}

void MemoryOutput::Open(std::uint8_t* buffer, std::size_t size)
{
    capacity = buffer ? size : 0;
    isFull = false;
    next_output_byte = buffer;
    free_in_buffer = capacity;
    if (capacity == 0)
        CatchOverflow();
}

// libjpeg asks for more room as soon as the last byte is taken, also when it has no more to write.
// So a full buffer is no failure yet; a byte beyond it is.
boolean MemoryOutput::OnFull(j_compress_ptr codec)
{
    auto& output = *static_cast<MemoryOutput*>(codec->dest);
    if (output.isFull)
        LibjpegGuard::Abort(reinterpret_cast<j_common_ptr>(codec));
    output.CatchOverflow();
    return TRUE;
}

void MemoryOutput::CatchOverflow()
{
    isFull = true;
    next_output_byte = &overflow;
    free_in_buffer = 1;
}

}  // namespace Tolvaneer::Video
