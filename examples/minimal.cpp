#include <Tolvaneer/Video/TolvVideo.h>

#include <algorithm>
#include <iostream>
#include <vector>

int main()
{
    using namespace Tolvaneer;
    const unsigned width = 640;
    const unsigned height = 480;
    std::vector<unsigned char> buffer(std::size_t{width} * height);  // Your camera's buffer.

    try {
        Video::TolvVideo video;
        Video::MJPGOption option;  // Or AVIOption, or H264Option.
        option.frameRate = 30;
        video.Open("camera", option);  // Makes camera-0000.avi.

        for (unsigned char frame = 0; frame < 90; ++frame) {
            std::fill(buffer.begin(), buffer.end(), frame);  // Your camera delivers a frame.
            video.Append(Image::Wrap(width, height, PixelFormatEnums::Grey8, buffer.data(), width));
        }
        video.Close();  // The destructor would close too, but could not throw.
    } catch (const Exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
