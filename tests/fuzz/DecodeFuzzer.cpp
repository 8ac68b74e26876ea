#include <Tolvaneer/Image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "jpeg/VNXJPEGDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tolvaneer;
    using enum PixelFormatEnums;

    // The length picks the format, so that any JPEG file is a seed as it stands.
    constexpr PixelFormatEnums kFormats[] = {Grey8, Bgr24, Bgra32, Rgba32, Rgb24};
    const PixelFormatEnums format = kFormats[size % std::size(kFormats)];
    const ImagePtr source = Image::Wrap(size, 1, Grey8, const_cast<std::uint8_t*>(data), size);

    // libjpeg is not instrumented, so it is the second half that shows a write past the first.
    constexpr std::size_t kBufferSize = 16384;
    std::vector<std::uint8_t> memory(2 * kBufferSize);
    const ImagePtr destination = Image::Wrap(0, 1, format, memory.data(), kBufferSize);

    Video::VNXJPEGDecoder decoder;
    decoder.Init(1);
    const int status = decoder.Decode(source.operator->(), destination.operator->());

    static const std::vector<std::uint8_t> zeros(kBufferSize);
    if ((status != Video::kJPEGOk && status != Video::kJPEGFailed) ||
        !std::equal(zeros.begin(), zeros.end(), memory.begin() + kBufferSize))
        std::abort();
    return 0;
}
