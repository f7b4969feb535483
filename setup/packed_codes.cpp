#include "setup/packed_codes.h"

#include <algorithm>

namespace ot::setup {

std::array<std::uint8_t, DistanceSymbols> DistanceCodeLengths() {
    struct TRun {
        int Count, Bits;
    };
    constexpr TRun runs[] = {{1, 2}, {2, 4}, {4, 5}, {15, 6}, {26, 7}, {16, 8}};
    std::array<std::uint8_t, DistanceSymbols> lengths{};
    std::size_t at = 0;
    for (const auto& r : runs)
        for (int i = 0; i < r.Count; ++i) lengths[at++] = std::uint8_t(r.Bits);
    return lengths;
}

std::vector<std::uint16_t> CanonicalCodes(const std::uint8_t* lengths, int count) {
    constexpr int MaxBits = 16;
    int perLength[MaxBits + 1] = {};
    for (int i = 0; i < count; ++i) ++perLength[lengths[i]];
    perLength[0] = 0;
    int next[MaxBits + 1] = {};
    int code = 0;
    for (int bits = 1; bits <= MaxBits; ++bits) {
        code = (code + perLength[bits - 1]) << 1;
        next[bits] = code;
    }
    std::vector<std::uint16_t> codes(std::size_t(count), 0);
    for (int i = 0; i < count; ++i)
        if (lengths[i]) codes[std::size_t(i)] = std::uint16_t(next[lengths[i]]++);
    return codes;
}

} // namespace ot::setup
