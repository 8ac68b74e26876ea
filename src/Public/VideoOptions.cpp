/*
 * Defines both option constructors out of line, adding no work beyond defaults.
 */
#include <Tolvaneer/Video/VideoOptions.h>

namespace Tolvaneer::Video {

MJPGOption::MJPGOption() = default;
H264Option::H264Option() = default;

}  // namespace Tolvaneer::Video
