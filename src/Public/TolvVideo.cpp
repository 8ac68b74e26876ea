/*
 * Forwards a recorder's calls to the AVIWriter that it owns through TolvVideoData. Open, Append
 * and Close first check that both objects exist, and report a missing one under their own
 * operation name. The three forms of Open differ only in the option type, which selects the
 * matching AVIOpen.
 */
#include <Tolvaneer/Video/TolvVideo.h>

#include "Public/TolvVideoData.h"
#include "diagnostics/Fail.h"
#include "diagnostics/Messages.h"

namespace Tolvaneer::Video {
namespace {

constexpr const char* kRecorderSource = "Public\\TolvVideo";
constexpr Operation kOpen{kRecorderSource, "Tolvaneer::Video::TolvVideo::Open"};
constexpr Operation kAppend{kRecorderSource, "Tolvaneer::Video::TolvVideo::Append"};
constexpr Operation kClose{kRecorderSource, "Tolvaneer::Video::TolvVideo::Close"};

// The two checks are two calls, so that each reports a line of its own in each operation.
TolvVideoData& CheckedData(const Operation& operation, const std::unique_ptr<TolvVideoData>& data,
                           int line = __builtin_LINE())
{
    // Fail must not return, because the pointer is dereferenced next.
    if (!data)
        Fail(operation, NotInitializedMessage("m_pTolvVideoData"), line);
    return *data;
}

// The default argument is evaluated at the call, so a failure reports the line in Open, Append or
// Close and not one in here.
AVIWriter& CheckedWriter(const Operation& operation, const TolvVideoData& data,
                         int line = __builtin_LINE())
{
    if (!data.aviWriter)
        Fail(operation, NotInitializedMessage("m_pTolvVideoData->aviWriter"), line);
    return *data.aviWriter;
}

}  // namespace

// Creates both objects at once, so the checks hold from construction on.
TolvVideo::TolvVideo() : m_pTolvVideoData(std::make_unique<TolvVideoData>())
{
    m_pTolvVideoData->aviWriter = std::make_unique<AVIWriter>();
}

// Defaulted here, where TolvVideoData is a complete type, as unique_ptr needs in order to delete
// it.
TolvVideo::~TolvVideo() = default;

void TolvVideo::Open(const char* fileName, H264Option& option)
{
    const TolvVideoData& data = CheckedData(kOpen, m_pTolvVideoData);
    CheckedWriter(kOpen, data).AVIOpen(fileName, &option);
}

void TolvVideo::Open(const char* fileName, MJPGOption& option)
{
    const TolvVideoData& data = CheckedData(kOpen, m_pTolvVideoData);
    CheckedWriter(kOpen, data).AVIOpen(fileName, &option);
}

void TolvVideo::Open(const char* fileName, AVIOption& option)
{
    const TolvVideoData& data = CheckedData(kOpen, m_pTolvVideoData);
    CheckedWriter(kOpen, data).AVIOpen(fileName, &option);
}

void TolvVideo::Append(ImagePtr image)
{
    const TolvVideoData& data = CheckedData(kAppend, m_pTolvVideoData);
    CheckedWriter(kAppend, data).AVIAppend(image);
}

void TolvVideo::Close()
{
    const TolvVideoData& data = CheckedData(kClose, m_pTolvVideoData);
    CheckedWriter(kClose, data).AVIClose();
}

void TolvVideo::SetMaximumFileSize(unsigned int megabytes)
{
    m_pTolvVideoData->aviWriter->SetMaximumFileSize(megabytes);
}

}  // namespace Tolvaneer::Video
