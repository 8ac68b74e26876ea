#pragma once

#include <Tolvaneer/Image.h>

#include <vector>

inline constexpr int kFrameRate = 30;
inline constexpr int kJpegQuality = 75;
inline constexpr int kBitRate = 8000000;

// What a camera might deliver: shading, edges and fine texture that move, under sensor noise. The
// pictures are played forwards and backwards to make up the frames.
struct Footage {
    Footage(int pixelsAcross, int pixelsDown, int frameCount, Tolvaneer::PixelFormatEnums format);

    const Tolvaneer::ImagePtr& Frame(int number) const;

    int width;
    int height;
    int frames;
    std::vector<Tolvaneer::ImagePtr> pictures;
};
