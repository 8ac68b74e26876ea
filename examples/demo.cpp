// Records a moving picture in each kind of recording, into the current folder.

#include <Tolvaneer/Video/TolvVideo.h>

#include <cstdint>
#include <iostream>

namespace {

using namespace Tolvaneer;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFrames = 60;

// Red, green and blue bars from left to right that fade towards the bottom, and a white ball.
ImagePtr DrawFrame(int frame)
{
    ImagePtr image = Image::Create(kWidth, kHeight, PixelFormatEnums::Rgb24);
    auto* pixel = static_cast<std::uint8_t*>(image->GetData());
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x, pixel += 3) {
            const int dx = x - (60 + 9 * frame);
            const int dy = y - (90 + 5 * frame);
            if (dx * dx + dy * dy < 40 * 40)
                pixel[0] = pixel[1] = pixel[2] = 255;
            else
                pixel[3 * x / kWidth] = static_cast<std::uint8_t>(255 - 200 * y / kHeight);
        }
    }
    return image;
}

template <class Option>
void Record(const char* name, Option option)
{
    Video::TolvVideo video;
    option.frameRate = 30;
    video.Open(name, option);
    for (int frame = 0; frame < kFrames; ++frame)
        video.Append(DrawFrame(frame));
    video.Close();
}

}  // namespace

int main()
{
    try {
        Record("uncompressed", Video::AVIOption());
        std::cout << "Recorded uncompressed-0000.avi\n";

        Record("mjpeg", Video::MJPGOption());
        std::cout << "Recorded mjpeg-0000.avi\n";

        Video::H264Option h264;
        h264.width = kWidth;
        h264.height = kHeight;
        Record("h264", h264);
        std::cout << "Recorded h264.avi\n";
    } catch (const Exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
