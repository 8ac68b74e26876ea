/*
 * Decodes a JPEG from one image's buffer into another's and remembers what the stream and the
 * output looked like. Decode parses the header, records it, derives the row layout from the
 * stream's precision and the destination's channels, and runs the decompressor only if the buffer
 * can hold that layout. The descriptions are members, so RecordHeader must run before
 * DescribeOutput, which reads the geometry it stores.
 */
#include "jpeg/VNXJPEGDecoder.h"

#include <algorithm>
#include <optional>

namespace Tolvaneer::Video {
namespace {

struct OutputFormat {
    JPEGColor color;
    std::size_t channels;
};

std::optional<OutputFormat> OutputFormatFor(PixelFormatEnums format)
{
    switch (format) {
    // Both grey formats give one channel. The sample width is not decided here but follows from
    // the stream's precision.
    case PixelFormatEnums::Grey8:
    case PixelFormatEnums::Grey16:
        return {{JPEGColor::Grey, 1}};
    case PixelFormatEnums::Bgr24:
        return {{JPEGColor::Bgr, 3}};
    case PixelFormatEnums::Bgra32:
        return {{JPEGColor::Bgra, 4}};
    case PixelFormatEnums::Rgba32:
        return {{JPEGColor::Rgba, 4}};
    case PixelFormatEnums::Rgb24:
    case PixelFormatEnums::Rgb24Alias:
        return {{JPEGColor::Rgb, 3}};
    default:
        return std::nullopt;
    }
}

ByteSpan BufferOf(const IImage& source)
{
    const auto size = static_cast<std::uint32_t>(source.GetBufferSize());
    const auto* data = static_cast<const std::uint8_t*>(source.GetData());
    return data ? ByteSpan(data, size) : ByteSpan();
}

}  // namespace

int VNXJPEGDecoder::Init(std::int32_t threads)
{
    // The result is not needed here, because Decode calls this again and fails if there is still
    // no core.
    decoder.Init();
    prepared = false;
    threadCount = threads;
    params.field0 = 1;
    params.commentLength = 0;
    params.secondSetting = 0;
    params.codingMode = CodingMode::Baseline;
    params.color = ImageColor::None;
    params.field42 = 0;
    params.dctScale = 0;
    return kJPEGOk;
}

int VNXJPEGDecoder::Decode(const IImage* source, IImage* destination)
{
    if (!source || !destination || !decoder.Init())
        return kJPEGFailed;
    const std::optional<JPEGStream> stream = ParseJPEG(BufferOf(*source));
    if (!stream)
        return kJPEGFailed;
    // Recording comes before the destination is checked, so the header's values are kept even when
    // the format or the buffer is then refused.
    RecordHeader(*stream);

    const std::optional<OutputFormat> output = OutputFormatFor(destination->GetPixelFormat());
    if (!output)
        return kJPEGFailed;
    outputColor = output->color;
    DescribeOutput(stream->precision, output->channels);
    decoderParams.dctScale = params.dctScale;
    decoderParams.secondSetting = params.secondSetting;
    // Set before the buffer is checked: it says that an output was described, not that a picture
    // was decoded.
    prepared = true;

    // The product is taken in 64 bits so that a large picture cannot wrap round to a small size
    // and pass.
    if (!destination->GetData() ||
        destination->GetBufferSize() < std::uint64_t{geometry.height} * dataOrder.lineStep)
        return kJPEGFailed;
    image.data = static_cast<std::uint8_t*>(destination->GetData());
    const bool isDecoded = decoder.Decompress(*stream, decoderParams, image);
    // The description outlives the call, but the destination's buffer need not, so the pointer is
    // dropped on success and failure alike.
    image.data = nullptr;
    return isDecoded ? kJPEGOk : kJPEGFailed;
}

void VNXJPEGDecoder::RecordHeader(const JPEGStream& stream)
{
    const std::size_t components = stream.components.size();
    // The highest value of a sample: 255 for a precision of 8, 4095 for 12.
    const ValueRange range{(1U << stream.precision) - 1};
    colorSpec = {stream.color, std::vector(components, range)};
    geometry = {stream.width, stream.height, std::vector<Sampling>(components)};
    streamColor = stream.color;

    params.codingMode = stream.codingMode;
    params.color = JPEGColorToImageColor(stream.color);
    // A comment longer than the 128-byte array is cut to fit.
    params.commentLength =
        static_cast<std::uint32_t>(std::min(stream.comment.size(), params.comment.size()));
    // Without a comment nothing is copied, and this zero replaces the first byte of an earlier
    // one. Later bytes may be left over, so commentLength tells how many count.
    params.comment[0] = 0;
    std::copy_n(stream.comment.begin(), params.commentLength, params.comment.begin());
}

void VNXJPEGDecoder::DescribeOutput(int precision, std::size_t channels)
{
    const bool isDeep = precision > 8;
    const std::size_t rowBytes = geometry.width * channels * (isDeep ? 2 : 1);
    // Rows are padded to 4 bytes: 5 pixels of 3 one-byte channels take 15 bytes, and (15 + 3) / 4
    // * 4 gives 16.
    dataOrder = {isDeep ? SampleType::Unsigned16 : SampleType::Unsigned8, channels,
                 (rowBytes + 3) / 4 * 4};

    const ValueRange range{isDeep ? 1U << (precision - 1) : 255U};
    image.dataOrder = dataOrder;
    image.geometry = geometry;
    image.colorSpec = {outputColor, std::vector(channels, range)};
}

}  // namespace Tolvaneer::Video
