/*
 * Translates between the two numberings of colour kinds by searching one shared table in either
 * direction.
 */
#include "jpeg/JPEGTypes.h"

namespace Tolvaneer::Video {
namespace {

// No code occurs twice in its column, so the two lookups are exact inverses: ImageColor 2 gives
// JPEGColor 3, and 3 gives 2 back. None has no row and comes out as None, like an unknown code.
constexpr struct {
    ImageColor image;
    JPEGColor jpeg;
} kColors[] = {
    {ImageColor::Grey, JPEGColor::Grey}, {ImageColor::Rgb, JPEGColor::Rgb},
    {ImageColor::Bgr, JPEGColor::Bgr},   {ImageColor::YCbCr, JPEGColor::YCbCr},
    {ImageColor::Cmyk, JPEGColor::Cmyk}, {ImageColor::Ycck, JPEGColor::Ycck},
    {ImageColor::Bgra, JPEGColor::Bgra}, {ImageColor::Rgba, JPEGColor::Rgba},
};

}  // namespace

JPEGColor ImageColorToJPEGColor(ImageColor color)
{
    for (const auto& codes : kColors) {
        if (codes.image == color)
            return codes.jpeg;
    }
    return JPEGColor::None;
}

ImageColor JPEGColorToImageColor(JPEGColor color)
{
    for (const auto& codes : kColors) {
        if (codes.jpeg == color)
            return codes.image;
    }
    return ImageColor::None;
}

}  // namespace Tolvaneer::Video
