/*
 * Parses a JPEG's marker structure without decoding its samples. ParseJPEG splits the bytes into
 * segments, reads the frame and colour from those before the first scan, then checks the rest to
 * set isComplete. A damaged tail therefore still gives a description, while a bad header gives
 * nothing. The decoders index scan headers without checking them again, so they depend on
 * isComplete.
 */
#include "jpeg/decoding/JPEGStream.h"

#include <algorithm>
#include <string_view>

namespace Tolvaneer::Video {
namespace {

bool IsRestart(std::uint8_t marker)
{
    return marker >= kRST0 && marker <= kRST7;
}

// The markers that begin a frame, of any kind, or a hierarchy of frames.
bool StartsFrame(std::uint8_t marker)
{
    // The codes of DHT and DAC lie within the range of the frame markers, so they have to be
    // excluded.
    return (marker >= kSOF0 && marker <= kSOF15 && marker != kDHT && marker != kDAC) ||
           marker == kDHP;
}

std::size_t ScanLength(ByteSpan rest)
{
    // Counts up to the last byte known to belong to the scan. In 12 FF 00 FF FF D9 the zero after
    // FF extends it to 3, and D9, reached with two prefixes pending, ends it there.
    std::size_t length = 0;  // Fill bytes before the next marker are not part of the scan.
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == kMarkerPrefix)
            continue;
        if (i > length && rest[i] != 0 && !IsRestart(rest[i]))
            break;
        length = i + 1;
    }
    return length;
}

// Collects the segments that follow SOI. Returns whether they lead to EOI.
bool SplitIntoSegments(ByteSpan rest, std::vector<Segment>& segments)
{
    while (rest.size() >= 2 && rest[0] == kMarkerPrefix) {
        const std::uint8_t marker = rest[1];
        if (marker == kEOI)
            return true;
        // A marker may be preceded by any number of 0xFF fill bytes, so drop one and look again.
        if (marker == kMarkerPrefix) {
            rest = rest.subspan(1);
            continue;
        }
        // Codes below SOF0, SOI and restart markers have no place between segments, and the length
        // field needs two more bytes.
        if (marker < kSOF0 || marker == kSOI || IsRestart(marker) || rest.size() < 4)
            return false;
        // The length counts its own two bytes but not the marker. A length of 5 gives an end of 7
        // and a payload of 3 bytes from offset 4; a length below 2 is invalid.
        const std::size_t end = 2 + ReadBigEndian16(rest, 2);
        if (end < 4 || end > rest.size())
            return false;
        const std::size_t scanLength = marker == kSOS ? ScanLength(rest.subspan(end)) : 0;
        // On a later failure the segments collected so far stay in the list, which is how a
        // truncated stream keeps its header.
        segments.push_back({marker, rest.first(end + scanLength), rest.subspan(4, end - 4),
                            rest.subspan(end, scanLength)});
        rest = rest.subspan(end + scanLength);
    }
    return false;
}

bool HasValidPrecision(const JPEGStream& stream)
{
    // Lossless frames allow every precision from 2 to 16. The others allow 8 or 12, and baseline
    // only 8.
    if (stream.codingMode == CodingMode::Lossless)
        return stream.precision >= 2 && stream.precision <= 16;
    return stream.precision == 8 ||
           (stream.precision == 12 && stream.codingMode != CodingMode::Baseline);
}

// The fields are precision, height, width and component count, then three bytes per component, so
// three components take exactly 15 bytes. Components are appended, so this may run only once per
// stream. A failure can leave the stream half filled, and ParseJPEG then discards it.
bool ReadFrameHeader(const Segment& segment, JPEGStream& stream)
{
    const ByteSpan fields = segment.payload;
    if (segment.marker > kSOF3 || fields.size() < 6 || fields.size() != 6U + 3U * fields[5])
        return false;
    // SOF0 to SOF3 become 1 to 4, so the values of CodingMode must keep that order.
    stream.codingMode = static_cast<CodingMode>(segment.marker - kSOF0 + 1);
    stream.precision = fields[0];
    stream.height = ReadBigEndian16(fields, 1);
    stream.width = ReadBigEndian16(fields, 3);

    for (std::size_t at = 6; at < fields.size(); at += 3) {
        // The horizontal factor is in the high four bits: 0x21 means 2 across and 1 down.
        const std::size_t factors = fields[at + 1];
        const Sampling sampling{factors >> 4, factors & 15};
        if (sampling.horizontal < 1 || sampling.horizontal > 4 || sampling.vertical < 1 ||
            sampling.vertical > 4)
            return false;
        stream.components.push_back({fields[at], sampling});
        Sampling& largest = stream.largestSampling;
        largest = {std::max(largest.horizontal, sampling.horizontal),
                   std::max(largest.vertical, sampling.vertical)};
    }
    return HasValidPrecision(stream) && stream.width > 0 && stream.height > 0 &&
           !stream.components.empty();
}

bool IsApplicationSegment(const Segment& segment, Marker marker, std::string_view identifier)
{
    // The minimum of 12 bytes is what lets ColorOf read payload[11], and it also covers the
    // identifier.
    return segment.marker == marker && segment.payload.size() >= 12 &&
           std::equal(identifier.begin(), identifier.end(), segment.payload.begin());
}

// JPEG itself does not say what the components mean; application segments and custom do.
JPEGColor ColorOf(const JPEGStream& stream, std::span<const Segment> header)
{
    bool isJfif = false;
    std::optional<std::uint8_t> adobeTransform;
    for (const Segment& segment : header) {
        isJfif = isJfif || IsApplicationSegment(segment, kAPP0, "JFIF");
        if (IsApplicationSegment(segment, kAPP14, "Adobe"))
            adobeTransform = segment.payload[11];
    }

    const std::vector<Component>& components = stream.components;
    if (components.size() == 1)
        return JPEGColor::Grey;
    // Without an Adobe segment the comparison is false, so four components count as CMYK.
    if (components.size() == 4)
        return adobeTransform == 2 ? JPEGColor::Ycck : JPEGColor::Cmyk;
    if (components.size() != 3)
        return JPEGColor::None;
    // JFIF prescribes YCbCr, so it outranks an Adobe transform and the component ids.
    if (isJfif)
        return JPEGColor::YCbCr;
    if (adobeTransform)
        return adobeTransform == 0 ? JPEGColor::Rgb : JPEGColor::YCbCr;

    const bool isNamedRgb =
        components[0].id == 'R' && components[1].id == 'G' && components[2].id == 'B';
    // A colour transform or subsampling would undo the point of lossless coding.
    const bool isPlainLossless = stream.codingMode == CodingMode::Lossless &&
                                 stream.largestSampling.horizontal == 1 &&
                                 stream.largestSampling.vertical == 1;
    return isNamedRgb || isPlainLossless ? JPEGColor::Rgb : JPEGColor::YCbCr;
}

bool ReadHeader(std::span<const Segment> header, JPEGStream& stream)
{
    for (const Segment& segment : header) {
        if (segment.marker == kCOM)
            stream.comment = segment.payload;
        // The emptiness test comes first, so a second frame header is refused before it can add
        // components.
        if (StartsFrame(segment.marker) &&
            !(stream.components.empty() && ReadFrameHeader(segment, stream)))
            return false;
    }
    // This has to follow the loop, because the colour can depend on the component ids, coding mode
    // and sampling.
    stream.color = ColorOf(stream, header);
    return !stream.components.empty();
}

// Also holds each scan header to its length and to the frame's components.
bool ScansCoverFrame(std::span<const Segment> body, const JPEGStream& stream)
{
    std::vector<bool> isCovered(stream.components.size());
    for (const Segment& segment : body) {
        if (StartsFrame(segment.marker))
            return false;
        // Tables and other segments may stand between scans.
        if (segment.marker != kSOS)
            continue;
        // A scan header holds a count, two bytes per component and three closing bytes, so 10
        // bytes for three components. The minimum of 6 rules out a count of zero.
        const ByteSpan fields = segment.payload;
        if (fields.size() < 6 || fields.size() != 4U + 2U * fields[0])
            return false;
        for (std::size_t i = 0; i < fields[0]; ++i) {
            const std::size_t index = stream.IndexOf(fields[1 + 2 * i]);
            if (index == isCovered.size())
                return false;
            // Several scans may name the same component, as progressive streams do.
            isCovered[index] = true;
        }
    }
    return std::find(isCovered.begin(), isCovered.end(), false) == isCovered.end();
}

}  // namespace

std::size_t JPEGStream::IndexOf(std::uint8_t id) const
{
    // Of two components with the same id the first is found. The second can then never be covered
    // by a scan, so such a stream stays incomplete.
    const auto found = std::find_if(components.begin(), components.end(),
                                    [id](const Component& each) { return each.id == id; });
    return static_cast<std::size_t>(found - components.begin());
}

std::optional<JPEGStream> ParseJPEG(ByteSpan bytes)
{
    if (bytes.size() < 2 || bytes[0] != kMarkerPrefix || bytes[1] != kSOI)
        return std::nullopt;
    JPEGStream stream;
    // Every span in the result points into these bytes, so they must outlive it.
    stream.bytes = bytes;
    const bool hasEnd = SplitIntoSegments(bytes.subspan(2), stream.segments);

    const std::span<const Segment> segments = stream.segments;
    const auto firstScan = std::find_if(segments.begin(), segments.end(),
                                        [](const Segment& each) { return each.marker == kSOS; });
    // The header range is everything before the first scan, so a stream without a scan gives
    // nothing.
    if (firstScan == segments.end() || !ReadHeader({segments.begin(), firstScan}, stream))
        return std::nullopt;
    stream.isComplete = hasEnd && ScansCoverFrame({firstScan, segments.end()}, stream);
    return stream;
}

}  // namespace Tolvaneer::Video
