#include "jpeg/Libjpeg.h"

#include <jerror.h>

namespace Tolvaneer::Video {
namespace {

void OnMessage(j_common_ptr codec, int level)
{
    // These complain of a header field that has no bearing on the pixels. The Adobe transform has
    // none because we choose the stream's colour ourselves.
    const int code = codec->err->msg_code;
    const bool isHarmless =
        code == JWRN_JFIF_MAJOR || code == JWRN_NOT_SEQUENTIAL || code == JWRN_ADOBE_XFORM;
    const bool isWarning = level < 0;
    if (isWarning && !isHarmless)
        LibjpegGuard::Abort(codec);
}

}  // namespace

LibjpegGuard::LibjpegGuard() : jpeg_error_mgr{}
{
    jpeg_std_error(this);
    error_exit = Abort;
    emit_message = OnMessage;
}

void LibjpegGuard::Abort(j_common_ptr codec)
{
    std::longjmp(static_cast<LibjpegGuard*>(codec->err)->resume, 1);
}

J_COLOR_SPACE ToColorSpace(JPEGColor color)
{
    switch (color) {
    case JPEGColor::Grey:
        return JCS_GRAYSCALE;
    case JPEGColor::Rgb:
        return JCS_RGB;
    case JPEGColor::Bgr:
        return JCS_EXT_BGR;
    case JPEGColor::Rgba:
        return JCS_EXT_RGBA;
    case JPEGColor::Bgra:
        return JCS_EXT_BGRA;
    case JPEGColor::YCbCr:
        return JCS_YCbCr;
    default:
        return JCS_UNKNOWN;
    }
}

}  // namespace Tolvaneer::Video
