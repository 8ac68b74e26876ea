#pragma once

#include "jpeg/Libjpeg.h"
#include "jpeg/decoding/Descriptions.h"
#include "jpeg/decoding/JPEGStream.h"

// One decoder for each kind of frame. Each takes a complete grey, RGB or YCbCr stream and a
// destination that fits it, and fails unless every scan decodes to its end. A core serves one call.
namespace Tolvaneer::Video {

using DecoderCore = LibjpegCore<jpeg_decompress_struct>;

[[nodiscard]] bool DecodeEightBit(DecoderCore& core, const JPEGStream& stream,
                                  const DestinationImage& destination);
[[nodiscard]] bool DecodeTwelveBit(DecoderCore& core, const JPEGStream& stream,
                                   const DestinationImage& destination);
[[nodiscard]] bool DecodeLossless(const JPEGStream& stream, const DestinationImage& destination);

// Runs only the entropy decoding of an 8-bit stream, which is where damage shows.
[[nodiscard]] bool HasIntactScans(DecoderCore& core, ByteSpan bytes);

}  // namespace Tolvaneer::Video
