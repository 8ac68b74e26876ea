#pragma once

#include <Tolvaneer/Export.h>

#include <cstdint>

namespace Tolvaneer::GenICam {

/// A version number in three parts.
struct TOLVCORE_API Version_t {
    std::uint16_t first;
    std::uint16_t second;
    std::uint16_t third;
};

}  // namespace Tolvaneer::GenICam
