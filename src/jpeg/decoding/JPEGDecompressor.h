#pragma once

#include <memory>

#include "jpeg/decoding/Descriptions.h"
#include "jpeg/decoding/FrameDecoders.h"
#include "jpeg/decoding/JPEGStream.h"

namespace Tolvaneer::Video {

// Decodes a parsed stream with the decoder for its kind of frame.
class JPEGDecompressor {
public:
    // Creates the decoder core unless there is one. Returns whether there is one now.
    bool Init();

    // Uses up the core whatever the result: libjpeg would keep one stream's tables for the next.
    [[nodiscard]] bool Decompress(const JPEGStream& stream, const DecoderParams& params,
                                  const DestinationImage& destination);

private:
    std::unique_ptr<DecoderCore> core;
};

}  // namespace Tolvaneer::Video
