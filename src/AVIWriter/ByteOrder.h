#pragma once

#include <bit>
#include <cstdint>

namespace Tolvaneer::Video {

constexpr std::uint16_t SwapWORD(std::uint16_t value)
{
    return std::rotl(value, 8);
}

constexpr std::uint32_t SwapDWORD(std::uint32_t value)
{
    return std::rotl(value & 0xFF00FF00U, 8) | std::rotr(value & 0x00FF00FFU, 8);
}

constexpr bool IsBigEndian()
{
    return std::endian::native == std::endian::big;
}

}  // namespace Tolvaneer::Video
