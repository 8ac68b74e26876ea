/*
 * Draws a few pictures once, in the constructor, and lets Frame hand them out back and forth, so
 * that fetching a frame costs no drawing.
 */
#include "Footage.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

namespace {

constexpr int kPictures = 8;

// Stays between 43 and 202, so noise of up to 5 either way still fits a byte without clamping.
double Brightness(int x, int y, int channel)
{
    const double shading = 50 * std::sin(x / 170.0 + channel) * std::cos(y / 130.0);
    const double edges = (x / 90 + y / 70) % 3 == 0 ? 35 : 0;
    const double texture = 12 * std::sin(x / 2.3) * std::sin(y / 3.1);
    return 105 + shading + edges + texture;
}

}  // namespace

Footage::Footage(int pixelsAcross, int pixelsDown, int frameCount,
                 Tolvaneer::PixelFormatEnums format)
    : width(pixelsAcross), height(pixelsDown), frames(frameCount)
{
    // The default seed gives the same noise in every run.
    std::minstd_rand random;
    std::uniform_real_distribution<double> noise(-5, 5);
    for (int picture = 0; picture < kPictures; ++picture) {
        pictures.push_back(Tolvaneer::Image::Create(width, height, format));
        const auto channels = static_cast<int>(pictures.back()->GetBitsPerPixel() / 8);
        auto* sample = static_cast<std::uint8_t*>(pictures.back()->GetData());
        for (int y = 0; y < height; ++y) {
            for (int i = 0; i < width * channels; ++i) {
                const double level = Brightness(i / channels + 3 * picture, y, i % channels);
                *sample++ = static_cast<std::uint8_t>(level + noise(random));
            }
        }
    }
}

const Tolvaneer::ImagePtr& Footage::Frame(int number) const
{
    constexpr int kLast = kPictures - 1;
    // Numbers 0, 7, 13 and 14 give pictures 7, 0, 6 and 7: down, up and round again every 14
    // frames, with no picture twice in a row.
    return pictures[std::abs(number % (2 * kLast) - kLast)];
}
