#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "jpeg/decoding/Descriptions.h"
#include "jpeg/decoding/JPEGStream.h"

namespace Tolvaneer::Video {

// The decoded samples of one component, at that component's resolution.
struct Plane {
    const std::uint16_t* samples;
    std::size_t stride;  // In samples.
    int shift;           // How far above bit 0 a sample's value lies.
};

// Writes the planes of a grey, RGB or YCbCr stream into the destination, in its colour and at full
// resolution.
void InterleavePlanes(const JPEGStream& stream, std::span<const Plane> planes,
                      const DestinationImage& destination);

}  // namespace Tolvaneer::Video
