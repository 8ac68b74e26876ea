#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "jpeg/JPEGTypes.h"
#include "jpeg/decoding/Descriptions.h"

namespace Tolvaneer::Video {

using ByteSpan = std::span<const std::uint8_t>;

// The marker codes of ITU-T T.81, under its names.
enum Marker : std::uint8_t {
    kSOF0 = 0xC0,
    kSOF3 = 0xC3,
    kDHT = 0xC4,
    kDAC = 0xCC,
    kSOF15 = 0xCF,
    kRST0 = 0xD0,
    kRST7 = 0xD7,
    kSOI = 0xD8,
    kEOI = 0xD9,
    kSOS = 0xDA,
    kDRI = 0xDD,
    kDHP = 0xDE,
    kAPP0 = 0xE0,
    kAPP14 = 0xEE,
    kCOM = 0xFE,
    kMarkerPrefix = 0xFF,
};

struct Segment {
    std::uint8_t marker;
    ByteSpan bytes;    // All of it, from the marker to the end of the coded data.
    ByteSpan payload;  // What its length field covers, less that field.
    ByteSpan scan;     // After SOS: the entropy-coded data with its restart markers.
};

struct Component {
    std::uint8_t id;
    Sampling sampling;
};

// The outline of a JPEG, pointing into the caller's bytes.
struct JPEGStream {
    ByteSpan bytes;
    std::vector<Segment> segments;  // Between SOI and EOI.

    // What the segments before the first scan say.
    CodingMode codingMode = CodingMode::Baseline;
    int precision = 0;
    std::size_t width = 0;
    std::size_t height = 0;
    std::vector<Component> components;
    Sampling largestSampling;
    JPEGColor color = JPEGColor::None;
    ByteSpan comment;  // The last one.

    // Whether it ends with EOI, has no second frame, and has a scan for every component.
    bool isComplete = false;

    // The number of components when there is no such id.
    std::size_t IndexOf(std::uint8_t id) const;
};

// Gives nothing unless the markers up to the first scan describe a frame of the four Huffman-coded,
// non-hierarchical kinds.
std::optional<JPEGStream> ParseJPEG(ByteSpan bytes);

inline std::size_t ReadBigEndian16(ByteSpan bytes, std::size_t offset)
{
    return std::size_t{bytes[offset]} << 8 | bytes[offset + 1];
}

}  // namespace Tolvaneer::Video
