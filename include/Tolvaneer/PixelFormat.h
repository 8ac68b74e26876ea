#pragma once

namespace Tolvaneer {

/// How an image stores a pixel. Colour formats have one byte a channel, in the order of the name.
/// A 16-bit sample is in the host's byte order. An alias is a second number for the same layout.
enum class PixelFormatEnums : int {
    Grey8 = 0,
    Grey16 = 1,
    Bgr24 = 27,  ///< What the recorder stores: an image in this format is not converted.
    Bgra32 = 28,
    Rgba32 = 54,
    Rgb24 = 61,
    Rgb24Alias = 71,
    Grey16Alias = 232,
    Grey8Alias = 233,
};

/// How a conversion reconstructs colour. None of the formats above leaves it a choice.
enum class ColorProcessingAlgorithm : int {
    Default = 0,
};

}  // namespace Tolvaneer
