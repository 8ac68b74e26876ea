#include "h264/PlanarPicture.h"

// FFmpeg's scaler cannot do this job: it runs past packed buffers of small widths, and at equal
// size takes a block's chroma from one of its pixels.
namespace Tolvaneer::Video {
namespace {

struct Bgr {
    int blue = 0;
    int green = 0;
    int red = 0;
};

// One row of the BT.601 matrix: weights in 16.16 fixed point, and the level of black or grey.
struct Component {
    Bgr weights;
    int offset;

    // The component of the mean of Pixels pixels, given their sum.
    template <int Pixels>
    std::uint8_t Of(const Bgr& sum) const
    {
        constexpr int kOne = Pixels << 16;
        return static_cast<std::uint8_t>((weights.blue * sum.blue + weights.green * sum.green +
                                          weights.red * sum.red + offset * kOne + kOne / 2) /
                                         kOne);
    }
};

constexpr Component kLuma{{6416, 33039, 16829}, 16};
constexpr Component kCb{{28784, -19070, -9714}, 128};
constexpr Component kCr{{-4681, -24103, 28784}, 128};

}  // namespace

std::optional<PlanarPicture> ConvertToPlanar(const std::uint8_t* pixels, std::size_t stride,
                                             PictureSize imgSize)
{
    if (!pixels || imgSize.width < 2 || imgSize.height < 2 || imgSize.width % 2 != 0 ||
        imgSize.height % 2 != 0)
        return std::nullopt;

    const auto width = static_cast<std::size_t>(imgSize.width);
    const auto height = static_cast<std::size_t>(imgSize.height);
    const std::size_t chromaSize = width / 2 * (height / 2);
    auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(width * height + 2 * chromaSize);
    std::uint8_t* const luma = buffer.get();
    std::uint8_t* const cb = luma + width * height;
    std::uint8_t* const cr = cb + chromaSize;

    std::size_t block = 0;
    for (std::size_t top = 0; top < height; top += 2) {
        for (std::size_t left = 0; left < width; left += 2, ++block) {
            Bgr sum;
            for (std::size_t corner = 0; corner < 4; ++corner) {
                const std::size_t x = left + corner % 2;
                const std::size_t y = top + corner / 2;
                const std::uint8_t* pixel = pixels + y * stride + 3 * x;
                luma[y * width + x] = kLuma.Of<1>({pixel[0], pixel[1], pixel[2]});
                sum = {sum.blue + pixel[0], sum.green + pixel[1], sum.red + pixel[2]};
            }
            cb[block] = kCb.Of<4>(sum);
            cr[block] = kCr.Of<4>(sum);
        }
    }
    return PlanarPicture{imgSize,
                         std::move(buffer),
                         {luma, cb, cr},
                         {imgSize.width, imgSize.width / 2, imgSize.width / 2}};
}

}  // namespace Tolvaneer::Video
