/*
 * Offers JPEG compression of Bgr24 images behind a block of settings. Init must come first, since
 * it creates the codec core and resets the settings. Encode then describes the image in place and
 * compresses it at the stored quality into the caller's buffer. Of the settings only the quality
 * affects the JPEG; the others are just kept for GetParams.
 */
#include "jpeg/VNXJPEGEncoder.h"

#include <algorithm>
#include <limits>

namespace Tolvaneer::Video {

int VNXJPEGEncoder::Init()
{
    encoder.Init();
    JPEGParamBlock defaults{};
    defaults.field0 = 1;
    defaults.quality = 75;
    defaults.field5 = 1;
    defaults.codingMode = CodingMode::Baseline;
    defaults.color = ImageColor::YCbCr;
    // The whole block is replaced, so a repeated Init discards what SetQuality and SetParams
    // stored.
    params = defaults;
    return kJPEGOk;
}

int VNXJPEGEncoder::Encode(ImagePtr image, std::uint8_t* buffer, std::uint32_t* size)
{
    if (!size || image->GetPixelFormat() != PixelFormatEnums::Bgr24 || !image->GetData())
        return kJPEGFailed;

    const SourceImage source{static_cast<std::uint8_t*>(image->GetData()), image->GetWidth(),
                             image->GetHeight(), image->GetStride(),
                             ImageColorToJPEGColor(ImageColor::Bgr)};
    MemoryOutput stream;
    // A null buffer is opened with a capacity of 0, so compression fails instead of writing
    // through it.
    stream.Open(buffer, *size);
    if (!encoder.Compress(source, params.quality, stream))
        return kJPEGFailed;
    *size = static_cast<std::uint32_t>(stream.Position());
    return kJPEGOk;
}

std::uint32_t VNXJPEGEncoder::SufficientCapacity(const ImagePtr& image)
{
    // The limit is applied in 64 bits, before narrowing, because the bound for the largest sizes
    // exceeds 32 bits. A size that cannot be encoded gives 0.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(
        JPEGCompressor::LargestOutput(image->GetWidth(), image->GetHeight()),
        std::numeric_limits<std::uint32_t>::max()));
}

int VNXJPEGEncoder::SetQuality(unsigned int quality)
{
    if (quality > 100)
        return kJPEGQualityTooHigh;
    params.quality = quality;
    return kJPEGOk;
}

unsigned int VNXJPEGEncoder::GetQuality() const
{
    return params.quality;
}

int VNXJPEGEncoder::SetParams(const JPEGParamBlock& p)
{
    // Copied field by field so that the comment, its length, secondSetting and dctScale stay as
    // they are.
    params.field0 = p.field0;
    // SetQuality's limit is not applied here; a value of 150 is stored and read back as such, and
    // Compress treats it as 100.
    params.quality = p.quality;
    params.field2 = p.field2;
    params.field3 = p.field3;
    params.field4 = p.field4;
    params.field5 = p.field5;
    params.codingMode = p.codingMode;
    params.color = p.color;
    params.field42 = p.field42;
    return kJPEGOk;
}

JPEGParamBlock VNXJPEGEncoder::GetParams() const
{
    return params;
}

int VNXJPEGEncoder::AttachOutput(std::uint8_t* buffer, std::uint32_t size)
{
    if (!buffer)
        return kJPEGNoBuffer;
    output.Open(buffer, size);
    return kJPEGOk;
}

}  // namespace Tolvaneer::Video
