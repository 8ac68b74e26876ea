#pragma once

#include <Tolvaneer/ImagePtr.h>

#include <cstdint>

#include "jpeg/JPEGCompressor.h"
#include "jpeg/JPEGTypes.h"
#include "jpeg/MemoryOutput.h"

namespace Tolvaneer::Video {

// Turns an image into a baseline JPEG in the caller's buffer. An int result is a JPEGStatus.
class VNXJPEGEncoder {
public:
    virtual ~VNXJPEGEncoder() = default;

    // Creates the codec core and sets the defaults, quality 75 among them.
    int Init();

    // Takes Bgr24 images of any size, in any order. *size is the buffer's capacity on entry and the
    // JPEG's length after a success. A failure leaves it alone, and the encoder ready.
    int Encode(ImagePtr image, std::uint8_t* buffer, std::uint32_t* size);

    // A capacity that always suffices for the image, as far as 32 bits reach.
    static std::uint32_t SufficientCapacity(const ImagePtr& image);

    // Refuses a quality above 100 and keeps the old one.
    int SetQuality(unsigned int quality);
    unsigned int GetQuality() const;

    // Takes the encoder's fields of the block, unchecked; the decoder's keep their values.
    int SetParams(const JPEGParamBlock& p);
    JPEGParamBlock GetParams() const;

    // Opens the encoder's own output over the buffer. Encode does not use it.
    int AttachOutput(std::uint8_t* buffer, std::uint32_t size);

private:
    JPEGCompressor encoder;
    JPEGParamBlock params{};
    MemoryOutput output;
};

}  // namespace Tolvaneer::Video
