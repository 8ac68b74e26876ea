#pragma once

#include <Tolvaneer/Export.h>

#include <cstdint>

namespace Tolvaneer {

/// The interface of the data that a camera sends along with an image.
class TOLVCORE_API IChunkData {
public:
    virtual ~IChunkData() = default;
    IChunkData(const IChunkData&) = default;
    IChunkData& operator=(const IChunkData&) = default;

protected:
    IChunkData() = default;
};

/// The data that a camera sends along with an image. What the 34 fields mean is the camera's
/// business; this library only copies them, so they go by their positions.
class TOLVCORE_API ChunkData : public IChunkData {
public:
    ChunkData() = default;
    ChunkData(const ChunkData&) = default;
    ChunkData& operator=(const ChunkData&) = default;

    double field1 = 0;
    std::int64_t field2 = 0;
    double field3 = 0;
    std::int64_t fields4To8[5] = {};
    double field9 = 0;
    std::int64_t fields10To20[11] = {};
    double field21 = 0;
    std::int64_t fields22To27[6] = {};
    double fields28To34[7] = {};
};

}  // namespace Tolvaneer
