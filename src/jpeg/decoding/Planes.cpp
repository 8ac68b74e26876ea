/*
 * Writes separately decoded planes to the destination as interleaved pixels. For each pixel,
 * SamplesAt gathers one sample per component, ConvertColor turns them into the output's channels,
 * and Interleave stores as many as the pixel step asks for. Planes must be in the order of the
 * stream's components, and there can be at most four.
 */
#include "jpeg/decoding/Planes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace Tolvaneer::Video {
namespace {

using Pixel = std::array<int, 4>;

constexpr int kAlpha = 255;  // At every precision.

int Round(double value, int maximum)
{
    // Conversion can overshoot: at 8 bits, 255 + 1.402 * 127 is about 433 and becomes 255.
    return std::clamp(static_cast<int>(std::lround(value)), 0, maximum);
}

Pixel SamplesAt(const JPEGStream& stream, std::span<const Plane> planes, std::size_t x,
                std::size_t y)
{
    Pixel samples{};
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const Sampling& sampling = stream.components[i].sampling;
        // Subsampled components repeat their nearest sample without smoothing. With a factor of 1
        // against 2, columns 4 and 5 both read column 2.
        const std::size_t column = x * sampling.horizontal / stream.largestSampling.horizontal;
        const std::size_t row = y * sampling.vertical / stream.largestSampling.vertical;
        samples[i] = planes[i].samples[row * planes[i].stride + column] >> planes[i].shift;
    }
    return samples;
}

// The transforms are JFIF's, at the stream's precision.
Pixel ConvertColor(const JPEGStream& stream, const Pixel& samples, JPEGColor output)
{
    const int maximum = (1 << stream.precision) - 1;
    if (output == JPEGColor::Grey && stream.color == JPEGColor::Rgb)
        return {Round(0.299 * samples[0] + 0.587 * samples[1] + 0.114 * samples[2], maximum)};
    // The first sample is already the brightness, for grey and YCbCr alike.
    if (output == JPEGColor::Grey)
        return samples;

    Pixel rgba{samples[0], samples[1], samples[2], kAlpha};
    if (stream.color == JPEGColor::Grey) {
        rgba[1] = rgba[2] = samples[0];
    } else if (stream.color == JPEGColor::YCbCr) {
        // Chroma is centred on half the range, 128 at 8 bits. Y 100, Cb 128 and Cr 178 give a cr
        // of 50, hence red 170, green 64 and blue 100.
        const int cb = samples[1] - (maximum + 1) / 2;
        const int cr = samples[2] - (maximum + 1) / 2;
        rgba[0] = Round(samples[0] + 1.402 * cr, maximum);
        rgba[1] = Round(samples[0] - 0.344136 * cb - 0.714136 * cr, maximum);
        rgba[2] = Round(samples[0] + 1.772 * cb, maximum);
    }
    // The swap comes last because everything above works in RGB order.
    if (output == JPEGColor::Bgr || output == JPEGColor::Bgra)
        std::swap(rgba[0], rgba[2]);
    return rgba;
}

template <class Sample>
void Interleave(const JPEGStream& stream, std::span<const Plane> planes,
                const DestinationImage& destination)
{
    for (std::size_t y = 0; y < stream.height; ++y) {
        std::uint8_t* target = destination.data + y * destination.dataOrder.lineStep;
        for (std::size_t x = 0; x < stream.width; ++x) {
            const Pixel pixel =
                ConvertColor(stream, SamplesAt(stream, planes, x, y), destination.colorSpec.color);
            // The pixel step is also the number of channels written, so it must not exceed the
            // four of a Pixel.
            for (std::size_t channel = 0; channel < destination.dataOrder.pixelStep; ++channel) {
                const auto sample = static_cast<Sample>(pixel[channel]);
                std::memcpy(target, &sample, sizeof sample);  // The buffer need not be aligned.
                target += sizeof sample;
            }
        }
    }
}

}  // namespace

void InterleavePlanes(const JPEGStream& stream, std::span<const Plane> planes,
                      const DestinationImage& destination)
{
    // Samples are narrowed, not rescaled, so 8-bit output suits only streams of up to 8 bits.
    if (destination.dataOrder.sampleType == SampleType::Unsigned8)
        Interleave<std::uint8_t>(stream, planes, destination);
    else
        Interleave<std::uint16_t>(stream, planes, destination);
}

}  // namespace Tolvaneer::Video
