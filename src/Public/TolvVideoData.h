/*
 * Owns one AVIWriter and destroys it along with the struct.
 */
#pragma once

#include <memory>

#include "AVIWriter/AVIWriter.h"

namespace Tolvaneer::Video {

struct TolvVideoData {
    std::unique_ptr<AVIWriter> aviWriter;
};

}  // namespace Tolvaneer::Video
