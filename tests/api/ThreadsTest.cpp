#include <latch>
#include <thread>

#include "support/Recording.h"

namespace Tolvaneer::Tests {
namespace {

using namespace Video;

using Threads = InScratchFolder;

// Takes its handles by value and lets go of them on its own thread.
void RunCamera(const std::string& name, int camera, std::vector<ImagePtr> images)
{
    TolvVideo video;
    EXPECT_THROW(video.Append(images[0]), Exception);
    video.SetMaximumFileSize(1);
    if (camera % 3 == 0)
        Open(video, name.c_str(), AVIOption());
    else if (camera % 3 == 1)
        Open(video, name.c_str(), MJPGOption());
    else
        Open(video, name.c_str(), H264Of(kRepeatableWidth, 120));
    for (std::size_t frame = 0; frame < 60; ++frame)
        video.Append(images[(frame + static_cast<std::size_t>(camera)) % images.size()]);
    video.Close();
}

TEST_F(Threads, CamerasThatShareImagesWriteTheSameFilesAsAlone)
{
    constexpr int kCameras = 6;
    std::vector<ImagePtr> images{Image::Create(kRepeatableWidth, 120, PixelFormatEnums::Grey8)};
    for (const Picture& scene : Scenes(kRepeatableWidth, 120, 7))
        images.push_back(ToImage(scene));

    for (int camera = 0; camera < kCameras; ++camera)
        RunCamera("alone" + std::to_string(camera), camera, images);
    const std::vector<std::string> files = ListFiles();
    {
        std::latch start(kCameras + 1);
        std::vector<std::jthread> threads;
        for (int camera = 0; camera < kCameras; ++camera) {
            threads.emplace_back([&start, camera, own = images]() mutable {
                start.arrive_and_wait();
                RunCamera("not-alone" + std::to_string(camera), camera, std::move(own));
            });
        }
        images.clear();
        start.count_down();
    }

    EXPECT_GT(files.size(), std::size_t{kCameras});
    for (const std::string& file : files)
        EXPECT_TRUE(ReadFile("not-" + file) == ReadFile(file)) << file;
}

}  // namespace
}  // namespace Tolvaneer::Tests
