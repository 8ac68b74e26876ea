/*
 * Turns the entropy-coded bytes of a lossless scan into sample differences. ReadHuffmanTables
 * slices tables out of a DHT payload without copying them, so they are valid only as long as those
 * bytes. ReadDifference builds on ReadSymbol, and both draw single bits through AppendBit, which
 * never crosses a marker; Restart steps over one.
 */
#include "jpeg/decoding/HuffmanReader.h"

#include <algorithm>
#include <numeric>

namespace Tolvaneer::Video {

bool ReadHuffmanTables(ByteSpan payload, LosslessTables& tables)
{
    constexpr std::size_t kLengths = 16;
    // One segment can hold several tables, each with a class and id byte, 16 counts and its
    // symbols. Leftover bytes too few for another table fail at the end.
    while (payload.size() > kLengths) {
        const std::size_t classAndId = payload[0];
        const ByteSpan counts = payload.subspan(1, kLengths);
        const std::size_t symbols = std::accumulate(counts.begin(), counts.end(), std::size_t{0});
        payload = payload.subspan(1 + kLengths);
        if (symbols > payload.size())
            return false;
        // Ids 0 to 3 of class 0 pass; other tables are skipped, though their lengths must still
        // fit.
        if (classAndId < tables.size())
            tables[classAndId] = {counts, payload.first(symbols)};
        payload = payload.subspan(symbols);
    }
    return payload.empty();
}

bool HuffmanReader::AppendBit(int& value)
{
    if (bitsLeft == 0) {
        if (rest.empty())
            return false;
        // A data byte of 0xFF is followed by a stuffed zero, and both are consumed together.
        const bool isStuffed = rest[0] == kMarkerPrefix;
        if (isStuffed && (rest.size() < 2 || rest[1] != 0))
            return false;
        byte = rest[0];
        bitsLeft = 8;
        rest = rest.subspan(isStuffed ? 2 : 1);
    }
    value = value << 1 | (byte >> --bitsLeft & 1);
    return true;
}

std::optional<int> HuffmanReader::ReadSymbol(const HuffmanTable& table)
{
    // The codes of one length are consecutive numbers, and those of the next length follow on.
    int rank = 0;  // Of the bits read so far, among the codes of their length.
    std::size_t shorterCodes = 0;
    // With counts 0, 2, 1 the bits 100 give ranks 1, 2 (less 2 codes, so 0) and 0, which selects
    // symbols[2].
    for (const std::uint8_t count : table.codesOfLength) {
        if (!AppendBit(rank))
            break;
        if (rank < count)
            return table.symbols[shorterCodes + static_cast<std::size_t>(rank)];
        rank -= count;
        shorterCodes += count;
    }
    return std::nullopt;
}

std::optional<int> HuffmanReader::ReadDifference(const HuffmanTable& table)
{
    const std::optional<int> size = ReadSymbol(table);
    if (!size || *size > 16)
        return std::nullopt;
    if (*size == 0)
        return 0;
    if (*size == 16)
        return 32768;  // The only difference of this size, so no bits follow.

    int bits = 0;
    for (int i = 0; i < *size; ++i) {
        if (!AppendBit(bits))
            return std::nullopt;
    }
    // A leading 0 marks a negative value: of size 3, 101 is 5 and 010 is 2 - 8 + 1 = -5.
    const bool isNegative = bits >> (*size - 1) == 0;
    return isNegative ? bits - (1 << *size) + 1 : bits;
}

bool HuffmanReader::Restart()
{
    const auto code = std::find_if(rest.begin(), rest.end(),
                                   [](std::uint8_t each) { return each != kMarkerPrefix; });
    if (code == rest.begin() || code == rest.end() || *code != kRST0 + restarts % 8)
        return false;
    rest = {code + 1, rest.end()};
    // Bits left in the last byte before the marker are padding.
    bitsLeft = 0;
    ++restarts;
    return true;
}

}  // namespace Tolvaneer::Video
