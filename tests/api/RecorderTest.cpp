/*
 * Checks what callers can rely on whatever they record: option defaults, the order of the virtual
 * functions, messages, file names and how recordings end. The tests on NumberedFiles run for each
 * option type in NumberedKinds and look at limits, bad input and the move to a next file. They
 * count the frames in each file left in the scratch folder, so a file too many or a lost frame
 * fails them.
 */
#include <array>
#include <bit>
#include <cmath>

#include "support/Recording.h"
#include "support/VideoReader.h"

namespace Tolvaneer::Tests {
namespace {

using namespace Video;
using testing::ElementsAre;
using testing::IsEmpty;

using Recorder = InScratchFolder;

TEST_F(Recorder, OptionsHaveTheirDefaults)
{
    const MJPGOption mjpeg;
    const H264Option h264;
    // Matching by position also fixes the number and order of the fields, which a program built
    // against the structure depends on.
    EXPECT_THAT(mjpeg, testing::FieldsAre(15.0F, 75U, testing::Each(0U)));
    EXPECT_THAT(h264, testing::FieldsAre(15.0F, 0U, 0U, 1000000U, testing::Each(0U)));
}

// A pointer to a virtual member holds one more than the offset of its slot.
template <class... Arguments>
std::size_t SlotOf(void (TolvVideo::*operation)(Arguments...))
{
    // The pointer has two words in this ABI, and the second only adjusts the object's address.
    // With 8-byte pointers, slot 5 is at offset 40 and is held as 41, so (41 - 1) / 8 gives 5
    // again.
    return (std::bit_cast<std::array<std::size_t, 2>>(operation)[0] - 1) / sizeof(void*);
}

TEST_F(Recorder, VirtualOperationsKeepTheirSlots)
{
    // The destructor takes the first two.
    EXPECT_EQ((SlotOf<const char*, H264Option&>(&TolvVideo::Open)), 2U);
    // Naming the argument types picks one of the three overloads of Open. A built application
    // calls by slot, so changing their order would make it call another function.
    EXPECT_EQ((SlotOf<const char*, MJPGOption&>(&TolvVideo::Open)), 3U);
    EXPECT_EQ((SlotOf<const char*, AVIOption&>(&TolvVideo::Open)), 4U);
    EXPECT_EQ(SlotOf(&TolvVideo::Append), 5U);
    EXPECT_EQ(SlotOf(&TolvVideo::Close), 6U);
    EXPECT_EQ(SlotOf(&TolvVideo::SetMaximumFileSize), 7U);
}

TEST_F(Recorder, LeavesNoTraceWithoutARecording)
{
    // Closing without an open recording is no error, and so is destroying the recorder afterwards.
    EXPECT_EQ(LogOf([] { TolvVideo().Close(); }), "");
    EXPECT_THAT(ListFiles(), IsEmpty());
}

TEST_F(Recorder, LogsAFailureAndThrowsItAsAStandardException)
{
    int line = 0;
    const std::string log = LogOf([&] {
        try {
            TolvVideo().Append(ToImage(Noise(2, 2)));
        } catch (const std::exception& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr("AVIFilePointer is NULL"));
            // The line is taken from the exception, so the expected log need not change when the
            // recorder's source moves. The cast throws if the failure is of another type.
            line = dynamic_cast<const Exception&>(failure).GetLineNumber();
        }
    });
    EXPECT_EQ(log, "[Tolvaneer error] Tolv Trace: AVIWriterline " + std::to_string(line) +
                       ", Tolvaneer::Video::AVIWriter::AVIAppend: Message = Parameter is not "
                       "initialized. AVIFilePointer is NULL Code = -1001\n");
    EXPECT_EQ(std::uncaught_exceptions(), 0);
}

TEST_F(Recorder, EachOpenAndTheDestructorFinishTheRecordingAsCloseDoes)
{
    const std::vector<Picture> scenes = Scenes(kRepeatableWidth, 24, 3);
    Record("a", AVIOption(), scenes);
    Record("b", H264Of(kRepeatableWidth, 24), scenes);
    Record("c", MJPGOption(), scenes);
    {
        TolvVideo video;
        // The option is taken by value because Open wants a reference that it may change, which a
        // temporary cannot give.
        const auto start = [&](const char* name, auto option) {
            video.Open(name, option);
            AppendAll(video, scenes);
        };
        // No Close is called here. Each Open must finish the recording before it, also when the
        // kind changes, and the destructor finishes the sixth.
        start("1", AVIOption());
        start("2", H264Of(kRepeatableWidth, 24));
        start("3", MJPGOption());
        start("4", H264Of(kRepeatableWidth, 24));
        start("5", AVIOption());
        start("6", MJPGOption());
    }
    for (const auto& [file, closed] : {std::pair{"1-0000.avi", "a-0000.avi"},
                                       {"2.avi", "b.avi"},
                                       {"3-0000.avi", "c-0000.avi"},
                                       {"4.avi", "b.avi"},
                                       {"5-0000.avi", "a-0000.avi"},
                                       {"6-0000.avi", "c-0000.avi"}})
        EXPECT_EQ(ReadFile(file), ReadFile(closed)) << file;
}

TEST_F(Recorder, NamesItsFilesAfterTheNameLessItsExtension)
{
    // A folder with a dot in its name, to show that only the last part of a path loses an
    // extension.
    std::filesystem::create_directory("day.1");
    const struct {
        const char* given;
        const char* firstFile;
    } cases[] = {
        {"rec.avi", "rec-0000.avi"},
        {"run.1.avi", "run.1-0000.avi"},
        {"clip.", "clip-0000.avi"},
        {".avi", "-0000.avi"},
        {"./a", "a-0000.avi"},
        {"100%s%n", "100%s%n-0000.avi"},
        {"day.1/rec", "day.1/rec-0000.avi"},
        {"day.1/rec.mp4", "day.1/rec-0000.avi"},
        {"day.1\\rec", "day.1\\rec-0000.avi"},
    };
    for (const auto& [given, firstFile] : cases) {
        Record(given, AVIOption(), {});
        // Removing the file proves that it was there and clears the folder for the next case,
        // since several cases could give similar names.
        EXPECT_TRUE(std::filesystem::remove(firstFile)) << given;
    }
}

template <class Option>
class NumberedFiles : public InScratchFolder {
protected:
    // Gives one count for each file, in the order in which ListFiles names them.
    static std::vector<std::size_t> FramesPerFile()
    {
        std::vector<std::size_t> counts;
        for (const std::string& file : ListFiles())
            counts.push_back(ReadVideo(file).frames.size());
        return counts;
    }

    TolvVideo video;
    // Kept as a member because Open takes it by a reference that is not const.
    Option option;
};
TYPED_TEST_SUITE(NumberedFiles, NumberedKinds);

TYPED_TEST(NumberedFiles, ANameThatCannotBeOpenedLeavesNoRecording)
{
    TolvVideo& recorder = this->video;
    std::string longest;
    // The loop ends at 1012 characters and two more make 1014. With -0000.avi that is 1023, or
    // 1024 with a closing null. The name one longer must be refused, not cut.
    while (longest.size() < 1012)
        longest += "./";
    longest += "xy";

    EXPECT_FAILURE(recorder.Open(nullptr, this->option), "AVIOpen: Failed to open file (null).");
    for (const std::string& name : {longest + "z", std::string("missing/rec")}) {
        EXPECT_FAILURE(recorder.Open(name.c_str(), this->option),
                       "AVIOpenSplit: Failed to open file " + name + "-0000.avi.");
        // A failed open must not leave a recording that takes frames.
        EXPECT_FAILURE(recorder.Append(ToImage(Noise(2, 2))), kNoFileOpen);
        recorder.Close();
    }
    EXPECT_THAT(ListFiles(), IsEmpty());

    recorder.Open(longest.c_str(), this->option);
    EXPECT_THAT(ListFiles(), ElementsAre("xy-0000.avi"));
}

TYPED_TEST(NumberedFiles, AnUnusableFrameRateChangesNothing)
{
    this->video.Open("rec", this->option);
    // The last two just miss the range of durations: 0.0002328 gives about 4295532646
    // microseconds, above the 32-bit maximum, and 1000001 gives slightly less than one.
    for (const float rate : {0.0F, -25.0F, NAN, INFINITY, 0.0002328F, 1000001.0F}) {
        this->option.frameRate = rate;
        EXPECT_FAILURE(this->video.Open("other", this->option),
                       "AVIOpen: The frame rate must give a frame duration from 1 to 4294967295 "
                       "microseconds.");
    }
    // The refused opens must not have closed the recording under way, so its frame still goes to
    // rec and no file named other exists.
    AppendAll(this->video, Scenes(16, 16, 1));
    this->video.Close();
    EXPECT_THAT(this->FramesPerFile(), ElementsAre(1));

    for (const auto& [rate, microseconds] :
         {std::pair{29.97F, 33366U}, {25.0F, 40000U}, {1e6F, 1U}, {0x1p-12F, 4096000000U}}) {
        this->option.frameRate = rate;
        Record("rec", this->option, {});
        // Offset 32 holds the microseconds per frame in the main header.
        EXPECT_EQ(DwordAt(ReadFile("rec-0000.avi"), 32), microseconds);
    }
}

TYPED_TEST(NumberedFiles, AnImageWithoutPixelsWritesNothingAndStartsNoFile)
{
    TolvVideo& recorder = this->video;
    recorder.SetMaximumFileSize(1);
    recorder.Open("rec", this->option);
    AppendAll(recorder, Scenes(16, 16, 1));

    // Its 4,000,000 bytes would pass the maximum, so the missing data must be noticed before the
    // recorder starts another file.
    EXPECT_FAILURE(recorder.Append(Image::Wrap(2000, 2000, PixelFormatEnums::Grey8, nullptr, 2000)),
                   "AVIAppend: Parameter is not initialized. Image data is NULL");
    for (const unsigned width : {0U, 16U}) {
        // The two turns try 0 x 16 and 16 x 0.
        EXPECT_FAILURE(recorder.Append(Image::Create(width, 16 - width, PixelFormatEnums::Bgr24)),
                       "AVIAppend: The image has no width or no height. The image format is not "
                       "supported.");
    }
    EXPECT_THROW(recorder.Append(Image::Create()), Exception);
    recorder.Close();
    recorder.Close();
    EXPECT_FAILURE(recorder.Append(ToImage(Noise(16, 16))), kNoFileOpen);
    // One frame in one file shows that none of the refused images was written or caused a split.
    EXPECT_THAT(this->FramesPerFile(), ElementsAre(1));
}

TYPED_TEST(NumberedFiles, AFrameLargerThanTheMaximumGetsAFileOfItsOwn)
{
    this->video.SetMaximumFileSize(1);
    this->video.Open("earlier", this->option);
    this->video.Open("rec", this->option);
    AppendAll(this->video, Scenes(640, 600, 3));
    // Zero lifts the limit for the recording under way, so the next two frames join the third in
    // its file.
    this->video.SetMaximumFileSize(0);
    AppendAll(this->video, Scenes(640, 600, 2));
    this->video.Close();
    EXPECT_THAT(ListFiles(),
                ElementsAre("earlier-0000.avi", "rec-0000.avi", "rec-0001.avi", "rec-0002.avi"));
    // The file named earlier comes first with no frames, since the second Open closed it before
    // any was appended.
    EXPECT_THAT(this->FramesPerFile(), ElementsAre(0, 1, 1, 3));

    this->video.Open("rec", this->option);
    this->video.Close();
    // Reopening the name replaces only the first file. The higher numbers of the older recording
    // stay as they were.
    EXPECT_THAT(this->FramesPerFile(), ElementsAre(0, 0, 1, 3));
}

TYPED_TEST(NumberedFiles, ANextFileThatCannotBeOpenedEndsTheRecording)
{
    // A folder of that name keeps the second file from being opened.
    std::filesystem::create_directory("rec-0001.avi");
    const ImagePtr image = ToImage(Scene(640, 600));
    this->video.SetMaximumFileSize(1);
    this->video.Open("rec", this->option);
    this->video.Append(image);
    EXPECT_FAILURE(this->video.Append(image), "AVIOpenSplit: Failed to open file rec-0001.avi.");
    EXPECT_FAILURE(this->video.Append(image), kNoFileOpen);
    // The first file was finished before the second was tried, so it still plays with its one
    // frame.
    EXPECT_THAT(this->FramesPerFile(), ElementsAre(1));
}

}  // namespace
}  // namespace Tolvaneer::Tests
