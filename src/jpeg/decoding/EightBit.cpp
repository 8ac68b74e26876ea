/*
 * Decodes 8-bit streams through libjpeg, either into a destination or only as far as the
 * coefficients. Both entry points hand Decompress a callable that runs between reading the header
 * and finishing. All three steps run inside the core's guard, whose result becomes the return
 * value, while MemoryInput feeds libjpeg the bytes slice by slice.
 */
#include <algorithm>

#include "jpeg/decoding/FrameDecoders.h"

namespace Tolvaneer::Video {
namespace {

// Serves libjpeg the caller's bytes in place, and fails the decoding at their end.
class MemoryInput : public jpeg_source_mgr {
public:
    explicit MemoryInput(ByteSpan bytes) : jpeg_source_mgr{}, rest(bytes)
    {
        init_source = [](j_decompress_ptr) {};
        fill_input_buffer = ServeSlice;
        skip_input_data = Skip;
        resync_to_restart = jpeg_resync_to_restart;
        term_source = [](j_decompress_ptr) {};
    }

private:
    // Given 512 bytes or more, libjpeg-turbo takes a fast path that accepts invalid Huffman codes.
    static constexpr std::size_t kSliceSize = 256;

    static boolean ServeSlice(j_decompress_ptr codec)
    {
        auto& input = *static_cast<MemoryInput*>(codec->src);
        // Running dry is an error here, so a truncated stream cannot pass as decoded. The lines
        // below rely on Abort not returning.
        if (input.rest.empty())
            LibjpegGuard::Abort(reinterpret_cast<j_common_ptr>(codec));
        input.next_input_byte = input.rest.data();
        input.bytes_in_buffer = std::min(input.rest.size(), kSliceSize);
        input.rest = input.rest.subspan(input.bytes_in_buffer);
        return TRUE;
    }

    static void Skip(j_decompress_ptr codec, long count)
    {
        jpeg_source_mgr& input = *codec->src;
        auto remaining = static_cast<std::size_t>(std::max(count, 0L));
        // A skip can span slices. With 100 bytes buffered, skipping 600 drops those 100 and one
        // slice of 256, then moves 244 bytes into the next, leaving 12.
        while (remaining > input.bytes_in_buffer) {
            remaining -= input.bytes_in_buffer;
            ServeSlice(codec);
        }
        input.next_input_byte += remaining;
        input.bytes_in_buffer -= remaining;
    }

    ByteSpan rest;
};

template <class ReadScans>
bool Decompress(DecoderCore& core, ByteSpan bytes, ReadScans readScans)
{
    MemoryInput input(bytes);
    core.info.src = &input;
    const bool isDecoded = core.guard.Run([&] {
        jpeg_read_header(&core.info, TRUE);
        readScans(core.info);
        jpeg_finish_decompress(&core.info);
    });
    // The input dies with this call but the core does not, so the pointer must not stay behind.
    core.info.src = nullptr;
    return isDecoded;
}

}  // namespace

bool DecodeEightBit(DecoderCore& core, const JPEGStream& stream,
                    const DestinationImage& destination)
{
    return Decompress(core, stream.bytes, [&](jpeg_decompress_struct& info) {
        // The destination was measured against our reading of the header, not libjpeg's.
        if (info.image_width != stream.width || info.image_height != stream.height)
            LibjpegGuard::Abort(reinterpret_cast<j_common_ptr>(&info));
        // Reading the header sets default colour spaces and starting picks the converters, so both
        // overrides belong between the two.
        info.jpeg_color_space = ToColorSpace(stream.color);
        info.out_color_space = ToColorSpace(destination.colorSpec.color);
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = destination.data + info.output_scanline * destination.dataOrder.lineStep;
            jpeg_read_scanlines(&info, &row, 1);
        }
    });
}

bool HasIntactScans(DecoderCore& core, ByteSpan bytes)
{
    // This consumes every scan without inverse transforms or colour conversion, so it needs no
    // destination.
    return Decompress(core, bytes,
                      [](jpeg_decompress_struct& info) { jpeg_read_coefficients(&info); });
}

}  // namespace Tolvaneer::Video
