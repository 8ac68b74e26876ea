#pragma once

#include <Tolvaneer/Image.h>

#include <cstddef>
#include <vector>

#include "support/Files.h"

namespace Tolvaneer::Tests {

// Packed B, G, R pixels, the top row first.
struct Picture {
    std::size_t width = 0;
    std::size_t height = 0;
    Bytes bgr;

    bool operator==(const Picture&) const = default;
};

void PrintTo(const Picture& picture, std::ostream* out);

Picture Noise(std::size_t width, std::size_t height, unsigned seed = 0);
std::vector<Picture> Noises(std::size_t width, std::size_t height, unsigned count);

// Smooth enough for lossy codecs, yet far from itself upside down, with its colours swapped, or
// with a neighbouring number.
Picture Scene(std::size_t width, std::size_t height, std::size_t number = 0);
std::vector<Picture> Scenes(std::size_t width, std::size_t height, std::size_t count);

ImagePtr ToImage(const Picture& picture);

// Views the picture in `storage`, with bright padding after each row but the last: a reader of
// padding there leaves the allocation.
ImagePtr ToPaddedImage(const Picture& picture, Bytes& storage);

// Whether there are as many pictures, each of the same size and no further off than the tolerance
// in the mean of its samples.
testing::AssertionResult Resemble(const std::vector<Picture>& actual,
                                  const std::vector<Picture>& expected, double tolerance = 4);

}  // namespace Tolvaneer::Tests
