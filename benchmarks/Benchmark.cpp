// Times whole recordings into the current folder, each kind against its baseline. `ratio` is our
// time over the baseline's: 1 is as fast, less is faster.

#include <Tolvaneer/Video/TolvVideo.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "Baselines.h"
#include "Footage.h"

namespace {

using namespace Tolvaneer;

// `Option` picks the overload of TolvVideo::Open. It comes by value because the frame rate is set
// here and Open needs an object it can refer to.
template <class Option>
void Record(const Footage& footage, Option option)
{
    Video::TolvVideo video;
    option.frameRate = kFrameRate;
    video.Open("ours", option);
    for (int number = 0; number < footage.frames; ++number)
        video.Append(footage.Frame(number));
    // Closed explicitly, so that finishing the file is timed and a failure throws; the destructor
    // would only log it.
    video.Close();
}

void RecordUncompressed(const Footage& footage)
{
    Record(footage, Video::AVIOption());
}

void RecordMotionJPEG(const Footage& footage)
{
    Video::MJPGOption option;
    option.quality = kJpegQuality;
    Record(footage, option);
}

void RecordH264(const Footage& footage)
{
    Video::H264Option option;
    // Append needs H.264 frames to have the size given to Open.
    option.width = footage.width;
    option.height = footage.height;
    option.bitrate = kBitRate;
    Record(footage, option);
}

using Run = void (*)(const Footage&);

// Sleeps before the clock starts and deletes the files after it stops, so neither is counted.
double SecondsOf(Run run, const Footage& footage, std::chrono::seconds pause)
{
    std::this_thread::sleep_for(pause);
    const auto start = std::chrono::steady_clock::now();
    run(footage);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // For a missing file remove just returns false, so one list serves every kind of run.
    for (const char* file : {"ours-0000.avi", "ours.avi", kBaselineFile})
        std::filesystem::remove(file);
    return elapsed.count();
}

// `values` must not be empty. It is a copy, so the caller's order stays. 15 values give index 7,
// the middle one; an even count gives the upper of the two middle ones.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Single timings of file writes vary severalfold, so the two take turns and medians are compared.
void Compare(benchmark::State& state, Run ours, Run baseline,
             PixelFormatEnums format = PixelFormatEnums::Bgr24, std::chrono::seconds pause = {})
{
    const auto footageIn = [&](PixelFormatEnums pixels) {
        return Footage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                       static_cast<int>(state.range(2)), pixels);
    };
    // The baseline gets BGR whatever `format` is. The pictures are drawn before the loop, so
    // drawing is not timed.
    const Footage bgr = footageIn(PixelFormatEnums::Bgr24);
    const Footage given = format == PixelFormatEnums::Bgr24 ? bgr : footageIn(format);

    std::vector<double> ourTimes;
    std::vector<double> baselineTimes;
    while (state.KeepRunning()) {
        // The count runs 0, 1, 2, 3, so the order is baseline, ours, ours, baseline, and neither
        // side goes first every time.
        const bool baselineFirst = ourTimes.size() % 2 == 0;
        if (baselineFirst)
            baselineTimes.push_back(SecondsOf(baseline, bgr, pause));
        ourTimes.push_back(SecondsOf(ours, given, pause));
        if (!baselineFirst)
            baselineTimes.push_back(SecondsOf(baseline, bgr, pause));
        // Only our time becomes the benchmark's own time; the baseline's shows in the counters
        // below.
        state.SetIterationTime(ourTimes.back());
    }
    state.counters["fps"] = bgr.frames / Median(ourTimes);
    state.counters["fps_baseline"] = bgr.frames / Median(baselineTimes);
    state.counters["ratio"] = Median(ourTimes) / Median(baselineTimes);
}

void AtBothSizes(benchmark::internal::Benchmark* comparison)
{
    comparison->Args({640, 480, 300})->Args({1920, 1080, 90});  // Width, height, frames.
    // UseManualTime makes the benchmark report what SetIterationTime was given.
    comparison->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Compare, uncompressed_vs_block_writes, RecordUncompressed, WriteLargeBlocks)
    ->Apply(AtBothSizes);
// Back to back, a recording gets the memory that the last has just freed. A real one does not.
BENCHMARK_CAPTURE(Compare, uncompressed_after_pause, RecordUncompressed, WriteLargeBlocks,
                  PixelFormatEnums::Bgr24, std::chrono::seconds(3))
    ->Apply(AtBothSizes);
// The recorder is on both sides, so `ratio` compares grey input, which has to be converted, with
// BGR, which does not.
BENCHMARK_CAPTURE(Compare, uncompressed_grey_vs_bgr, RecordUncompressed, RecordUncompressed,
                  PixelFormatEnums::Grey8)
    ->Apply(AtBothSizes);
BENCHMARK_CAPTURE(Compare, mjpeg_vs_libjpeg, RecordMotionJPEG, CompressWithLibjpeg)
    ->Apply(AtBothSizes);
BENCHMARK_CAPTURE(Compare, mjpeg_vs_ffmpeg, RecordMotionJPEG, CompressWithFFmpegMjpeg)
    ->Apply(AtBothSizes);
BENCHMARK_CAPTURE(Compare, h264_vs_ffmpeg, RecordH264, RecordWithFFmpegH264)->Apply(AtBothSizes);

}  // namespace
