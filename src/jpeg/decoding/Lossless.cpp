/*
 * Decodes lossless frames into one 16-bit plane per component, then interleaves the planes into
 * the destination. DecodeScans walks the segments in order, keeping the current Huffman tables and
 * restart interval for each scan it meets. Within a scan, each sample is a prediction from decoded
 * neighbours plus a difference from HuffmanReader, so one wrong sample would spread to later ones.
 * The caller must pass a complete stream, because scan headers are indexed here unchecked.
 */
#include <vector>

#include "jpeg/decoding/FrameDecoders.h"
#include "jpeg/decoding/HuffmanReader.h"
#include "jpeg/decoding/Planes.h"

// The lossless process of ITU-T T.81, Annex H. libjpeg-turbo 2 lacks it, and FFmpeg 5 misreads a
// difference of 32768, which every 16-bit image that begins with a black pixel has.
namespace Tolvaneer::Video {
namespace {

std::size_t DivideRoundingUp(std::size_t value, std::size_t divisor)
{
    return (value + divisor - 1) / divisor;
}

struct ComponentSamples {
    ComponentSamples(const JPEGStream& stream, const Sampling& own)
    {
        const Sampling& largest = stream.largestSampling;
        // The width is the component's real extent, the stride its padded one. For an image 5 wide
        // with a largest factor of 2, a component of factor 2 has width 5 and stride 6, and one of
        // factor 1 has 3 and 3.
        width = DivideRoundingUp(stream.width * own.horizontal, largest.horizontal);
        height = DivideRoundingUp(stream.height * own.vertical, largest.vertical);
        stride = DivideRoundingUp(stream.width, largest.horizontal) * own.horizontal;
        samples.resize(stride * DivideRoundingUp(stream.height, largest.vertical) * own.vertical);
    }

    std::size_t width;
    std::size_t height;
    std::size_t stride;  // The samples are padded to whole coding units in both directions.
    std::vector<std::uint16_t> samples;
};

struct ScanComponent {
    // Refers into the caller's vector, which must not grow while a scan exists. DecodeLossless
    // adds all planes before the first scan.
    ComponentSamples& plane;
    Sampling unit;  // Its samples in one coding unit.
    HuffmanTable table;
};

struct Scan {
    std::vector<ScanComponent> components;
    std::size_t unitsAcross = 0;
    std::size_t unitsDown = 0;
    int predictor = 0;
    int pointTransform = 0;
    int codedBits = 0;  // The precision less the point transform.
};

std::optional<Scan> ReadScanHeader(ByteSpan fields, const JPEGStream& stream,
                                   const LosslessTables& tables,
                                   std::vector<ComponentSamples>& planes)
{
    Scan scan;
    const std::size_t count = fields[0];
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t index = stream.IndexOf(fields[1 + 2 * i]);
        const std::size_t table = fields[2 + 2 * i] >> 4;
        if (table >= tables.size())
            return std::nullopt;
        // A scan of one component is not interleaved: its unit is a single sample whatever its
        // sampling factors.
        const Sampling unit = count > 1 ? stream.components[index].sampling : Sampling{};
        scan.components.push_back({planes[index], unit, tables[table]});
    }
    const ComponentSamples& first = scan.components[0].plane;
    const Sampling& largest = stream.largestSampling;
    // An image 5 wide with a largest factor of 2 has 3 units across when interleaved, but a
    // full-width component coded alone has 5, without padding.
    scan.unitsAcross = count > 1 ? DivideRoundingUp(stream.width, largest.horizontal) : first.width;
    scan.unitsDown = count > 1 ? DivideRoundingUp(stream.height, largest.vertical) : first.height;
    // The first closing byte holds the predictor, and the low half of the last one the point
    // transform.
    scan.predictor = fields[1 + 2 * count];
    scan.pointTransform = fields[3 + 2 * count] & 15;
    scan.codedBits = stream.precision - scan.pointTransform;
    // Predict needs both checks: it indexes by predictor - 1 and shifts by codedBits - 1.
    if (scan.predictor < 1 || scan.predictor > 7 || scan.codedBits < 1)
        return std::nullopt;
    return scan;
}

int Predict(const Scan& scan, const ComponentSamples& plane, std::size_t x, std::size_t y,
            bool hasRowAbove)
{
    const std::size_t at = y * plane.stride + x;
    // The first row of an interval predicts from the left only, and its first sample from half the
    // range, such as 32768 for 16 bits. This also keeps row 0 from reading above the plane.
    if (!hasRowAbove)
        return x == 0 ? 1 << (scan.codedBits - 1) : plane.samples[at - 1];
    const int above = plane.samples[at - plane.stride];
    if (x == 0)
        return above;
    const int left = plane.samples[at - 1];
    const int corner = plane.samples[at - plane.stride - 1];
    // In the order of the predictor numbers, 1 to 7. The shifts round down where a division would
    // round towards zero: -3 gives -2, not -1.
    const int predictions[] = {
        left,
        above,
        corner,
        left + above - corner,
        left + ((above - corner) >> 1),
        above + ((left - corner) >> 1),
        (left + above) / 2,
    };
    return predictions[scan.predictor - 1];
}

bool DecodeUnit(const Scan& scan, std::size_t across, std::size_t down, bool startsInterval,
                HuffmanReader& reader)
{
    for (const auto& [plane, unit, table] : scan.components) {
        for (std::size_t i = 0; i < unit.horizontal * unit.vertical; ++i) {
            // Samples run row by row within the unit. In a unit of 2 by 2, the last sample of the
            // fourth unit across has x = 3 * 2 + 1 = 7.
            const std::size_t x = across * unit.horizontal + i % unit.horizontal;
            const std::size_t y = down * unit.vertical + i / unit.horizontal;
            // Even in an interval's first units, the second row of samples has a row above it in
            // the same interval.
            const bool hasRowAbove = !startsInterval || i >= unit.horizontal;
            const std::optional<int> difference = reader.ReadDifference(table);
            if (!difference)
                return false;
            // The sum is taken modulo 65536, so a prediction of 32768 and a difference of 32768
            // give 0, which is black.
            const auto sample =
                static_cast<std::uint16_t>(Predict(scan, plane, x, y, hasRowAbove) + *difference);
            // With 8 coded bits, 256 fails, and so does -1, which has wrapped to 65535. Padding
            // may hold anything, but is still stored because later predictions can read it.
            if (sample >> scan.codedBits != 0 && x < plane.width && y < plane.height)
                return false;
            plane.samples[y * plane.stride + x] = sample;
        }
    }
    return true;
}

bool DecodeScan(const Scan& scan, std::size_t restartInterval, ByteSpan data)
{
    // The interval counts coding units. An interval of 0, meaning no restarts, passes this test.
    if (restartInterval % scan.unitsAcross != 0)  // Lossless intervals are whole rows.
        return false;
    // An interval of 200 with 100 units across spans 2 rows. Without restarts only row 0 starts an
    // interval.
    const std::size_t rowsPerInterval =
        restartInterval != 0 ? restartInterval / scan.unitsAcross : scan.unitsDown;

    HuffmanReader reader(data);
    for (std::size_t down = 0; down < scan.unitsDown; ++down) {
        const bool startsInterval = down % rowsPerInterval == 0;
        // Markers stand between intervals, so none precedes the first.
        if (startsInterval && down > 0 && !reader.Restart())
            return false;
        for (std::size_t across = 0; across < scan.unitsAcross; ++across) {
            if (!DecodeUnit(scan, across, down, startsInterval, reader))
                return false;
        }
    }
    // Predictions work on the unshifted values, so the point transform is undone only once the
    // whole scan is decoded.
    for (const ScanComponent& component : scan.components) {
        for (std::uint16_t& sample : component.plane.samples)
            sample = static_cast<std::uint16_t>(sample << scan.pointTransform);
    }
    // Bytes left over mean that the data does not match the frame.
    return reader.IsAtEnd();
}

bool DecodeScans(const JPEGStream& stream, std::vector<ComponentSamples>& planes)
{
    LosslessTables tables;
    std::size_t restartInterval = 0;
    // Order matters: DHT and DRI apply to the scans after them, until another one replaces their
    // values.
    for (const Segment& segment : stream.segments) {
        if (segment.marker == kDHT && !ReadHuffmanTables(segment.payload, tables))
            return false;
        if (segment.marker == kDRI) {
            if (segment.payload.size() != 2)
                return false;
            restartInterval = ReadBigEndian16(segment.payload, 0);
        }
        if (segment.marker == kSOS) {
            const std::optional<Scan> scan =
                ReadScanHeader(segment.payload, stream, tables, planes);
            if (!scan || !DecodeScan(*scan, restartInterval, segment.scan))
                return false;
        }
    }
    return true;
}

}  // namespace

bool DecodeLossless(const JPEGStream& stream, const DestinationImage& destination)
{
    std::vector<ComponentSamples> decoded;
    for (const Component& component : stream.components)
        decoded.emplace_back(stream, component.sampling);
    // The destination is written only after every scan has decoded, so a failure leaves it
    // untouched.
    if (!DecodeScans(stream, decoded))
        return false;

    std::vector<Plane> planes;
    planes.reserve(decoded.size());
    // The samples are already at the stream's precision, hence the shift of 0. The pointers hold
    // because the decoded planes no longer change.
    for (const ComponentSamples& component : decoded)
        planes.push_back({component.samples.data(), component.stride, 0});
    InterleavePlanes(stream, planes, destination);
    return true;
}

}  // namespace Tolvaneer::Video
