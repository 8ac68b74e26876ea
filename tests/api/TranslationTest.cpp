#include <boost/locale/generator.hpp>
#include <locale>

#include "support/Recording.h"

namespace Tolvaneer::Tests {
namespace {

using namespace Video;

class Translation : public InScratchFolder {
protected:
    ~Translation() override { std::locale::global(std::locale::classic()); }
};

TEST_F(Translation, UsesTheCatalogueOfTheMomentForTheFixedTextsOnly)
{
    TolvVideo video;
    EXPECT_FAILURE(video.Append(ToImage(Noise(2, 2))), kNoFileOpen);

    boost::locale::generator generator;
    generator.add_messages_path(CATALOGUE_FOLDER);
    generator.add_messages_domain("camera");
    std::locale::global(generator("de_DE.UTF-8"));

    EXPECT_FAILURE(video.Append(ToImage(Noise(2, 2))),
                   "AVIAppend: Parameter fehlt. AVIFilePointer is NULL");
    EXPECT_FAILURE(Open(video, "missing/rec", AVIOption()),
                   "AVIOpenSplit: Fehler beim Öffnen von missing/rec-0000.avi.");
    EXPECT_FAILURE(Record("rec", AVIOption(), {Noise(2, 2), Noise(3, 4)}),
                   "AVIAppend: Andere Bildgröße.Current image W x H = 2 x 2Expected image W x H = "
                   "3 x 4.");
    EXPECT_FAILURE(Open(video, "rec", H264Option()),
                   "AVIOpen: Failed to initialize Varnex video encoding engine.");
    EXPECT_FAILURE(video.Append(ToImage(Noise(2, 2))), "AVIAppend: Kein Encoder.");
}

}  // namespace
}  // namespace Tolvaneer::Tests
