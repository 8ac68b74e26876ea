/*
 * Picks the decoder for a parsed stream and manages the core's life. Each Decompress takes the
 * core away, so Init has to succeed again before the next one.
 */
#include "jpeg/decoding/JPEGDecompressor.h"

#include <utility>

namespace Tolvaneer::Video {

bool JPEGDecompressor::Init()
{
    if (!core) {
        core = std::make_unique<DecoderCore>();
        // A core whose creation failed is dropped, so a later Init tries afresh.
        if (!core->guard.Run([&] { jpeg_create_decompress(&core->info); }))
            core.reset();
    }
    return core != nullptr;
}

bool JPEGDecompressor::Decompress(const JPEGStream& stream, const DecoderParams& params,
                                  const DestinationImage& destination)
{
    const std::unique_ptr<DecoderCore> used = std::move(core);
    const bool isConvertible = stream.color == JPEGColor::Grey || stream.color == JPEGColor::Rgb ||
                               stream.color == JPEGColor::YCbCr;
    if (!used || !stream.isComplete || !isConvertible || params.dctScale != 0)
        return false;

    // Lossless comes first because its frames can have 8 bits too. ParseJPEG leaves only 12 bits
    // for the last case.
    if (stream.codingMode == CodingMode::Lossless)
        return DecodeLossless(stream, destination);
    if (stream.precision == 8)
        return DecodeEightBit(*used, stream, destination);
    return DecodeTwelveBit(*used, stream, destination);
}

}  // namespace Tolvaneer::Video
