#pragma once

#include <Tolvaneer/Exception.h>
#include <Tolvaneer/Export.h>
#include <Tolvaneer/Image.h>
#include <Tolvaneer/ImagePtr.h>
#include <Tolvaneer/Video/VideoOptions.h>

#include <memory>

namespace Tolvaneer::Video {

struct TolvVideoData;

/// Records images into video files: `Open`, any number of `Append`, `Close`, and again at will.
///
/// A failure is logged on the standard error stream and thrown as `Exception` with the code
/// `Error::Failed`. Exceptions of the image and `std::bad_alloc` pass through unchanged.
///
/// Every operation runs to its end on the calling thread. One recorder must not be used by two
/// threads at once; different recorders are independent.
class TOLVVIDEO_API TolvVideo {
public:
    TolvVideo();
    TolvVideo(const TolvVideo&) = delete;
    TolvVideo& operator=(const TolvVideo&) = delete;

    // The order of the virtual operations is part of the binary interface.

    /// Finishes an open recording as `Close` does, but can only log a failure.
    virtual ~TolvVideo();

    /// Starts an H.264 recording in the one file `fileName` + ".avi", replacing a file of that
    /// name. `fileName` is a local path of at most 255 bytes.
    ///
    /// A recording that is still open is finished first; if that fails, no new one starts. Options
    /// that the encoder cannot take throw before a file is made. `option` is read only during the
    /// call.
    virtual void Open(const char* fileName, H264Option& option);

    /// Starts a Motion-JPEG recording, by the rules of the `AVIOption` overload.
    virtual void Open(const char* fileName, MJPGOption& option);

    /// Starts an uncompressed recording in numbered files: `fileName` without its extension, then
    /// "-0000.avi", "-0001.avi" and so on, at most 1023 bytes in all. Files of those names are
    /// replaced as the recording reaches them; later numbers of an earlier recording stay.
    ///
    /// An unusable frame rate throws before anything changes. Otherwise a recording that is still
    /// open is finished first; if that fails, no new one starts. `option` is read only during the
    /// call.
    virtual void Open(const char* fileName, AVIOption& option);

    /// Adds a frame, converted to `Bgr24` unless it has that format. The recorder keeps no
    /// reference to the image: its memory may be used again as soon as the call ends.
    ///
    /// Uncompressed and Motion-JPEG: on return the frame has been handed to the operating system.
    /// On a throw nothing of it is in the recording, which can go on, after a full disk as well;
    /// it ends only when a split cannot close the full file or create the next. Uncompressed frames
    /// must all have the size of the first.
    ///
    /// H.264: the frame must have the size given to `Open`. The encoder holds the latest frames
    /// until `Close`, and after a failed write the file takes nothing more. A `Bgr24` image without
    /// data is skipped silently.
    virtual void Append(ImagePtr image);

    /// Finishes the recording and releases its file, also when it throws; does nothing when no
    /// recording is open. An uncompressed or Motion-JPEG file with no room for its index still
    /// plays all its frames. After a throw an H.264 file lacks frames at its end.
    ///
    /// An uncompressed or Motion-JPEG file lacks its final header when this throws on a full
    /// copy-on-write file system, or when the process is killed. It holds every frame whose
    /// `Append` returned, but its header does not count them, and a Motion-JPEG one may name the
    /// wrong size. FFmpeg reads them all; a player that trusts the header may not. A Motion-JPEG
    /// file whose first header could not be written either does not play.
    virtual void Close();

    /// Limits each uncompressed or Motion-JPEG file from the next `Append` on, in later recordings
    /// too; 0, the default, means no limit. A megabyte is 1048576 bytes.
    ///
    /// The next file starts when the frame payload already in a file plus the incoming image's own
    /// size, before conversion or compression, would pass the limit. Every file takes at least one
    /// frame. Whatever the limit, the next file also starts before an uncompressed one would pass
    /// 4 GiB or a Motion-JPEG one 2 GiB.
    virtual void SetMaximumFileSize(unsigned int megabytes);

private:
    std::unique_ptr<TolvVideoData> m_pTolvVideoData;
};

}  // namespace Tolvaneer::Video
