#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "jpeg/decoding/JPEGStream.h"

namespace Tolvaneer::Video {

// A table as DHT stores it. An empty one decodes nothing.
struct HuffmanTable {
    ByteSpan codesOfLength;  // For the lengths 1 to 16.
    ByteSpan symbols;
};

using LosslessTables = std::array<HuffmanTable, 4>;

// Takes the tables that lossless scans can use from a DHT segment.
[[nodiscard]] bool ReadHuffmanTables(ByteSpan payload, LosslessTables& tables);

// Reads the entropy-coded data of a lossless scan.
class HuffmanReader {
public:
    explicit HuffmanReader(ByteSpan scan) : rest(scan) {}

    // The next sample's difference from its prediction; nothing for an invalid code or at the end.
    std::optional<int> ReadDifference(const HuffmanTable& table);

    // Fails unless the restart marker that is due comes next.
    [[nodiscard]] bool Restart();

    bool IsAtEnd() const { return rest.empty(); }

private:
    std::optional<int> ReadSymbol(const HuffmanTable& table);
    // Shifts the next bit into the value; fails at a marker and at the end.
    bool AppendBit(int& value);

    ByteSpan rest;
    int byte = 0;
    int bitsLeft = 0;
    int restarts = 0;
};

}  // namespace Tolvaneer::Video
