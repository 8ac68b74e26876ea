#include <gmock/gmock.h>

#include <set>

#include "Public/TolvVideoData.h"
#include "diagnostics/Messages.h"
#include "diagnostics/Trace.h"
#include "support/Recording.h"

namespace Tolvaneer::Tests {

using namespace Video;

// An explicit instantiation may name a private member, and can pass it on through a friend.
std::unique_ptr<TolvVideoData>& DataOf(TolvVideo& video);
template <auto Member>
struct Unlock {
    friend std::unique_ptr<TolvVideoData>& DataOf(TolvVideo& video) { return video.*Member; }
};
template struct Unlock<&TolvVideo::m_pTolvVideoData>;

namespace {

// The failures of the recorder show the other texts.
TEST(Diagnostics, TextsThatNoFailureUses)
{
    EXPECT_EQ(AlreadySetMessage("x"), "Parameter is already set. x was expected to be NULL.");
    EXPECT_EQ(ImageSizeMismatchMessage("No.", -1, 2, 3, -4),
              "No.Current image W x H = -1 x 2Expected image W x H = 3 x -4.");
    EXPECT_EQ(BuildGenICamMessage("Gain", "2"), "GenICam::Gain= 2");
    EXPECT_STREQ(FormatString("%s-%03d", "a", 7), "a-007");
    EXPECT_EQ(FormatString("%600s", "a"), std::string(511, ' '));
    EXPECT_EQ(LogOf([] {
                  LogWarning("w");
                  LogInfo("i");
                  LogDebug("%d");
              }),
              "[Tolvaneer warning] w\n[Tolvaneer info] i\n[Tolvaneer debug] %d\n");
}

TEST(Diagnostics, ARecorderWithoutItsPartsReportsEachCheckFromItsOwnLine)
{
    const struct {
        void (*run)(TolvVideo&);
        std::string name;
    } operations[] = {
        {[](TolvVideo& video) { Open(video, "x", AVIOption()); }, "Open"},
        {[](TolvVideo& video) { Open(video, "x", MJPGOption()); }, "Open"},
        {[](TolvVideo& video) { Open(video, "x", H264Option()); }, "Open"},
        {[](TolvVideo& video) { video.Append(Image::Create()); }, "Append"},
        {[](TolvVideo& video) { video.Close(); }, "Close"},
    };
    std::set<int> lines;
    TolvVideo video;
    DataOf(video)->aviWriter.reset();
    for (const std::string missing : {"m_pTolvVideoData->aviWriter", "m_pTolvVideoData"}) {
        for (const auto& [run, name] : operations) {
            try {
                run(video);
            } catch (const Exception& failure) {
                EXPECT_EQ(failure.GetErrorMessage(),
                          "Parameter is not initialized. " + missing + " is NULL");
                EXPECT_EQ(failure.GetFunctionName(), "Tolvaneer::Video::TolvVideo::" + name);
                EXPECT_STREQ(failure.GetFileName(), "Public\\TolvVideo");
                lines.insert(failure.GetLineNumber());
            }
        }
        DataOf(video).reset();
    }
    EXPECT_EQ(lines.size(), 10U);
}

}  // namespace
}  // namespace Tolvaneer::Tests
