/*
 * Makes reproducible test pictures, turns them into images and judges decoded frames. A Picture
 * keeps its BGR rows without gaps; ToImage copies them into a new image, while ToPaddedImage lays
 * them out in the caller's storage. Noise is hard to compress, whereas Scene is smooth and carries
 * its number in its colour, so Resemble can notice frames that were swapped or lost.
 */
#include "support/Pictures.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>

namespace Tolvaneer::Tests {

// GoogleTest finds this by its name and signature and uses it to print pictures in failures.
void PrintTo(const Picture& picture, std::ostream* out)
{
    *out << picture.width << " x " << picture.height << ' ' << testing::PrintToString(picture.bgr);
}

// The same seed gives the same picture on every run.
Picture Noise(std::size_t width, std::size_t height, unsigned seed)
{
    Picture picture{width, height, Bytes(width * height * 3)};
    std::mt19937 random(seed);
    std::generate(picture.bgr.begin(), picture.bgr.end(),
                  [&] { return static_cast<std::uint8_t>(random()); });
    return picture;
}

std::vector<Picture> Noises(std::size_t width, std::size_t height, unsigned count)
{
    std::vector<Picture> noises;
    for (unsigned seed = 0; seed < count; ++seed)
        noises.push_back(Noise(width, height, seed));
    return noises;
}

// Blue rises to the right and red falls downwards, while green is the same all over and depends on
// the number: 20, 67, 114 and so on. As 211 is prime, green repeats only after 211 scenes.
Picture Scene(std::size_t width, std::size_t height, std::size_t number)
{
    Picture picture{width, height, {}};
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            picture.bgr.push_back(static_cast<std::uint8_t>(10 + 60 * x / width));
            picture.bgr.push_back(static_cast<std::uint8_t>(20 + number * 47 % 211));
            picture.bgr.push_back(static_cast<std::uint8_t>(245 - 110 * y / height));
        }
    }
    return picture;
}

std::vector<Picture> Scenes(std::size_t width, std::size_t height, std::size_t count)
{
    std::vector<Picture> scenes;
    for (std::size_t number = 0; number < count; ++number)
        scenes.push_back(Scene(width, height, number));
    return scenes;
}

ImagePtr ToImage(const Picture& picture)
{
    ImagePtr image = Image::Create(picture.width, picture.height, PixelFormatEnums::Bgr24);
    // Copies all rows at once, which relies on the new image having no padding between them.
    std::memcpy(image->GetData(), picture.bgr.data(), picture.bgr.size());
    return image;
}

// The image refers to `storage`, which must outlive it and stay unchanged. The height must be at
// least 1.
ImagePtr ToPaddedImage(const Picture& picture, Bytes& storage)
{
    const std::size_t row = picture.width * 3;
    // An uneven step: 66 pixels take 198 bytes and step by 211.
    const std::size_t stride = row + 13;
    // The last row has no padding, so the storage ends with the last pixel.
    storage = Bytes(stride * (picture.height - 1) + row, 0xFF);
    for (std::size_t y = 0; y < picture.height; ++y)
        std::memcpy(&storage[y * stride], &picture.bgr[y * row], row);
    return Image::Wrap(picture.width, picture.height, PixelFormatEnums::Bgr24, storage.data(),
                       stride);
}

// Compares the mean absolute difference over all bytes of a frame, so a few bad pixels may pass
// while a wrong scene should not.
testing::AssertionResult Resemble(const std::vector<Picture>& actual,
                                  const std::vector<Picture>& expected, double tolerance)
{
    // Equal counts and sizes come first, as the loops below index both sides alike.
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << actual.size() << " frames, not " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (actual[i].width != expected[i].width || actual[i].height != expected[i].height)
            return testing::AssertionFailure() << "Frame " << i << " has another size";
        double error = 0;
        for (std::size_t at = 0; at < actual[i].bgr.size(); ++at)
            error += std::abs(actual[i].bgr[at] - expected[i].bgr[at]);
        error /= static_cast<double>(actual[i].bgr.size());
        if (error > tolerance)
            return testing::AssertionFailure() << "Frame " << i << " is off by " << error;
    }
    return testing::AssertionSuccess();
}

}  // namespace Tolvaneer::Tests
