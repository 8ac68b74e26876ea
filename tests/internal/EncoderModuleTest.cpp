#include <gmock/gmock.h>

#include <cstring>
#include <regex>

#include "FFMPEGVideoEncoder/FFMPEGVideoEncoder.h"
#include "FFMPEGVideoEncoder/VideoEncoderContext.h"
#include "support/VideoReader.h"

namespace Tolvaneer::Tests {
namespace {

using namespace Video;
using testing::ElementsAre;

using Config = VideoEncoderConfig;

constexpr Config kValid{
    CodecType::H264, ScalerMode::Bicubic, "rec.avi", 48, 64, 48, 64, 1, 25, 5, 1, 1000000, 192};

// The module's lines in the action's log, as "function: message".
template <class Action>
std::vector<std::string> EventsOf(Action action)
{
    const std::string log = LogOf(action);
    const std::regex line("FFMPEGVideoEncoder:(\\w+):FFMPEGVideoEncoder:[1-9][0-9]*:Info > (.*)\n");
    std::vector<std::string> events;
    for (std::sregex_iterator each(log.begin(), log.end(), line), end; each != end; ++each)
        events.push_back(each->format("$1: $2"));
    return events;
}

const std::string kGreeting = "VarnexGreeting: Greetings.";
const std::string kCreate = "TolvaneerCreateVideoEncoder: ";
const std::string kWrite = "TolvaneerWriteFrame: ";
const std::string kDestroy = "TolvaneerDestroyVideoEncoder: ";
const std::string kLineSize = kWrite + "Source line size: 192";

class EncoderModule : public InScratchFolder {
protected:
    int Write(const Picture& picture) { return TolvaneerWriteFrame(handle, picture.bgr.data()); }
    VideoEncoderContext& Context() { return *static_cast<VideoEncoderContext*>(handle); }

    void* handle = nullptr;
};

TEST_F(EncoderModule, CreateRefusesWithAStatusAndALineAndLeavesNothing)
{
    const char* const invalid = "Invalid encoding parameters.";
    const struct {
        void (*spoil)(Config&);
        int status;
        const char* message;
    } cases[] = {
        {[](Config& c) { c.bitRate = 9; }, -22, invalid},
        {[](Config& c) { c.srcHeight = 0; }, -22, invalid},
        {[](Config& c) { c.srcWidth = 0; }, -22, invalid},
        {[](Config& c) { c.dstHeight = 0; }, -22, invalid},
        {[](Config& c) { c.dstWidth = 0; }, -22, invalid},
        {[](Config& c) { c.dstHeight = 47; }, -22, invalid},
        {[](Config& c) { c.dstWidth = 63; }, -22, invalid},
        {[](Config& c) { c.timeBaseNum = 0; }, -22, invalid},
        {[](Config& c) { c.timeBaseDen = 0; }, -22, invalid},
        {[](Config& c) { c.timeBaseDen = 1001; }, -22, invalid},
        {[](Config& c) { c.gopSize = 0; }, -22, invalid},
        {[](Config& c) { c.srcStride = 191; }, -22, invalid},
        {[](Config& c) { c.srcStride = 256; }, -22, invalid},
        {[](Config& c) { std::memset(c.fileName, 'a', sizeof c.fileName); }, -22, invalid},
        {[](Config& c) { c.spare = 0, c.scalerMode = ScalerMode{3}; }, -22, invalid},
        {[](Config& c) { c.scalerMode = ScalerMode{3}, c.codecType = CodecType{3}; }, -22,
         "Invalid scaler mode selected."},
        {[](Config& c) { c.codecType = CodecType{-1}; }, -22, "Invalid codec type selected."},
        {[](Config& c) { std::strcpy(c.fileName, "rec.unknown"); }, -12,
         "Failed to allocate media context."},
        {[](Config& c) { c.dstWidth = c.dstHeight = 60000; }, -5, "Failed to open codec."},
        {[](Config& c) { c.srcHeight = 1 << 30; }, -12, "Failed to allocate picture."},
        {[](Config& c) { std::strcpy(c.fileName, "missing/rec.avi"); }, -2,
         "Failed to open output file."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Config config = kValid;
        each.spoil(config);
        handle = &config;
        const auto events = EventsOf(
            [&] { EXPECT_EQ(TolvaneerCreateVideoEncoder(&handle, &config), each.status); });
        EXPECT_EQ(events.at(0), kGreeting);
        EXPECT_EQ(events.back(), kCreate + each.message);
        EXPECT_EQ(handle, nullptr);
    }
    EXPECT_THAT(ListFiles(), testing::IsEmpty());
}

TEST_F(EncoderModule, NullArgumentsAreInvalidInput)
{
    const auto events = EventsOf([&] {
        void* untouched = this;
        EXPECT_EQ(TolvaneerCreateVideoEncoder(&untouched, nullptr), -22);
        EXPECT_EQ(untouched, this);
        EXPECT_EQ(TolvaneerCreateVideoEncoder(nullptr, &kValid), -22);
        EXPECT_EQ(Write(Scene(64, 48)), -22);
        EXPECT_EQ(TolvaneerDestroyVideoEncoder(nullptr), -22);
        EXPECT_EQ(TolvaneerDestroyVideoEncoder(&handle), -22);
    });
    const std::string invalid = "Invalid input.";
    EXPECT_THAT(events, ElementsAre(kGreeting, kCreate + invalid, kGreeting, kCreate + invalid,
                                    kWrite + invalid, kDestroy + invalid, kDestroy + invalid));
}

TEST_F(EncoderModule, EveryCodecScalesToTheRightColours)
{
    const struct {
        CodecType type;
        ScalerMode mode;
        const char* file;
        const char* codec;
    } cases[] = {
        {CodecType::RawVideo, ScalerMode::FastBilinear, "rec.avi", "rawvideo"},
        {CodecType::MotionJPEG, ScalerMode::Bilinear, "rec.avi", "mjpeg"},
        {CodecType::H264, ScalerMode::Bicubic, "rec.avi", "h264"},
        {CodecType::H264, ScalerMode::Bicubic, "rec.mp4", "h264"},
    };
    for (const auto& [type, mode, file, codec] : cases) {
        SCOPED_TRACE(codec);
        Config config{type, mode, "", 75, 99, 48, 64, 2, 25, 5, 1, 1000000, 297};
        std::strcpy(config.fileName, file);
        ASSERT_EQ(TolvaneerCreateVideoEncoder(&handle, &config), 0);
        for (Picture scene : Scenes(99, 75, 8)) {
            for (std::size_t at = 0; type != CodecType::H264 && at < scene.bgr.size(); at += 3)
                std::swap(scene.bgr[at], scene.bgr[at + 2]);
            EXPECT_EQ(Write(scene), 0);
        }
        EXPECT_EQ(TolvaneerDestroyVideoEncoder(&handle), 0);

        const DecodedVideo video = ReadVideo(file);
        EXPECT_EQ(video.codec, codec);
        EXPECT_TRUE(Resemble(video.frames, Scenes(64, 48, 8)));
        EXPECT_NEAR(video.times.at(7), 7 * 0.08, 1e-9);
    }
}

TEST_F(EncoderModule, LogsEachEventAndReportsASkippedFrameAsAGap)
{
    Config config = kValid;
    config.codecType = CodecType::RawVideo;
    const Picture scene = Scene(64, 48);
    const auto events = EventsOf([&] {
        ASSERT_EQ(TolvaneerCreateVideoEncoder(&handle, &config), 0);
        EXPECT_EQ(Write(scene), 0);
        EXPECT_EQ(TolvaneerWriteFrame(handle, nullptr), -22);

        Context().swsFlags = SWS_BICUBIC | SWS_POINT;  // No scaler has two algorithms.
        EXPECT_EQ(Write(scene), -12);
        Context().swsFlags = SWS_BICUBIC;
        Context().frame->format = AV_PIX_FMT_NONE;
        EXPECT_EQ(Write(scene), -5);
        Context().frame->format = AV_PIX_FMT_YUV420P;

        EXPECT_EQ(Write(scene), 0);
        EXPECT_EQ(TolvaneerDestroyVideoEncoder(&handle), 0);
    });
    const std::string buffered = kWrite + "Image was buffered.";
    const std::string notBuffered = kWrite + "Image was not buffered.";
    // clang-format off
    EXPECT_THAT(events, ElementsAre(
        kGreeting, kCreate + "Src: 64 x 48  Dst: 64 x 48",
        kLineSize, buffered,
        kWrite + "Invalid input.",
        kWrite + "Failure initializing scaling engine.", kLineSize,
        kWrite + "Skipped writing frame.", notBuffered,
        kLineSize, kWrite + "Failure encoding image frame.", notBuffered,
        kLineSize, buffered,
        kDestroy + "Closing file descriptor."));
    // clang-format on
    EXPECT_EQ(handle, nullptr);
    EXPECT_THAT(ReadVideo("rec.avi").times, ElementsAre(0, testing::DoubleEq(3 * 0.04)));
}

#if !defined(_WIN32)
TEST_F(EncoderModule, AFullDiskIsAnIOFailureAtEveryStep)
{
    Config config = kValid;
    config.codecType = CodecType::RawVideo;
    {
        const FullDisk disk(2000);
        const auto events =
            EventsOf([&] { EXPECT_EQ(TolvaneerCreateVideoEncoder(&handle, &config), -5); });
        EXPECT_THAT(events, ElementsAre(kGreeting, testing::_, kCreate + "Failed to write header.",
                                        kCreate + "Closing file descriptor."));
    }
    ASSERT_EQ(TolvaneerCreateVideoEncoder(&handle, &config), 0);
    const FullDisk disk(std::filesystem::file_size("rec.avi") + 100);
    EXPECT_THAT(EventsOf([&] { EXPECT_EQ(Write(Scene(64, 48)), -5); }),
                ElementsAre(kLineSize, kWrite + "Image was buffered.",
                            kWrite + "Error writing stream to disk."));
    EXPECT_EQ(TolvaneerDestroyVideoEncoder(&handle), -5);
    EXPECT_EQ(handle, nullptr);
}
#endif

}  // namespace
}  // namespace Tolvaneer::Tests
