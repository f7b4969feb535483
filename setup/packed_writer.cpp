#include "setup/packed_writer.h"

#include "setup/packed_codes.h"

#include <algorithm>

namespace ot::setup {
namespace {

class TBitWriter {
public:
    void Bits(std::uint32_t value, int n) {
        for (int i = 0; i < n; ++i) Bit(int(value >> i) & 1);
    }
    void Bit(int b) {
        Buffer |= std::uint32_t(b) << Count;
        if (++Count == 8) Flush();
    }
    // The code, most significant bit first, every bit inverted.
    void Code(std::uint16_t code, int bits) {
        for (int i = bits - 1; i >= 0; --i) Bit(((code >> i) & 1) ^ 1);
    }
    std::vector<std::uint8_t> Finish() {
        if (Count > 0) Flush();
        return std::move(Out);
    }
    std::vector<std::uint8_t> Out;

private:
    void Flush() {
        Out.push_back(std::uint8_t(Buffer));
        Buffer = 0;
        Count = 0;
    }
    std::uint32_t Buffer = 0;
    int Count = 0;
};

// The search: chains of earlier positions with the same three bytes.
constexpr int HashBits = 15;
constexpr int MaxChain = 96;
constexpr int MinHashedLength = 3;
// A copy of length 2 pays only close by.
constexpr int MaxShortDistance = DistanceSymbols << ShortCopyDistanceBits;

std::uint32_t Hash(const std::uint8_t* p) {
    return ((std::uint32_t(p[0]) << 10) ^ (std::uint32_t(p[1]) << 5) ^ p[2]) & ((1u << HashBits) - 1);
}

} // namespace

std::vector<std::uint8_t> PackStream(std::span<const std::uint8_t> data, int dictionaryBits) {
    if (dictionaryBits < MinDictionaryBits || dictionaryBits > MaxDictionaryBits)
        dictionaryBits = MaxDictionaryBits;
    const int window = DistanceSymbols << dictionaryBits;

    std::array<std::uint8_t, LengthCodes.size()> lengthBits{};
    for (std::size_t i = 0; i < lengthBits.size(); ++i) lengthBits[i] = LengthCodes[i].Bits;
    const auto lengthCodes = CanonicalCodes(lengthBits.data(), int(lengthBits.size()));
    const auto distanceBits = DistanceCodeLengths();
    const auto distanceCodes = CanonicalCodes(distanceBits.data(), int(distanceBits.size()));

    TBitWriter out;
    out.Out = {0, std::uint8_t(dictionaryBits)};
    auto putLength = [&](int length) {
        std::size_t s = 0;
        while (s + 1 < LengthCodes.size() &&
               !(length >= LengthCodes[s].Base && length < LengthCodes[s].Base + (1 << LengthCodes[s].Extra)))
            ++s;
        out.Bit(1);
        out.Code(lengthCodes[s], LengthCodes[s].Bits);
        out.Bits(std::uint32_t(length - LengthCodes[s].Base), LengthCodes[s].Extra);
    };

    const std::size_t n = data.size();
    std::vector<std::int32_t> head(std::size_t(1) << HashBits, -1), previous(n, -1);
    std::vector<std::int32_t> lastPair(std::size_t(1) << 16, -1);
    auto PairOf = [&](std::size_t at) { return (std::size_t(data[at]) << 8) | data[at + 1]; };
    auto insert = [&](std::size_t at) {
        if (at + MinCopyLength <= n) lastPair[PairOf(at)] = std::int32_t(at);
        if (at + MinHashedLength > n) return;
        const std::uint32_t h = Hash(&data[at]);
        previous[at] = head[h];
        head[h] = std::int32_t(at);
    };

    for (std::size_t at = 0; at < n;) {
        int bestLength = 0, bestDistance = 0;
        const int limit = int(std::min<std::size_t>(MaxCopyLength, n - at));
        if (at + MinHashedLength <= n) {
            int chain = MaxChain;
            for (std::int32_t c = head[Hash(&data[at])]; c >= 0 && chain-- > 0;
                 c = previous[std::size_t(c)]) {
                const int distance = int(at - std::size_t(c));
                if (distance > window) break;
                int length = 0;
                while (length < limit &&
                       data[std::size_t(c) + std::size_t(length)] == data[at + std::size_t(length)])
                    ++length;
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == limit) break;
                }
            }
        }
        // Failing a longer copy, the last time the same pair stood close by.
        if (bestLength < MinHashedLength) {
            bestLength = 0;
            if (limit >= MinCopyLength) {
                const std::int32_t p = lastPair[PairOf(at)];
                if (p >= 0 && at - std::size_t(p) <= std::size_t(MaxShortDistance)) {
                    bestLength = MinCopyLength;
                    bestDistance = int(at - std::size_t(p));
                }
            }
        }
        if (bestLength >= MinCopyLength) {
            putLength(bestLength);
            const int low = bestLength == MinCopyLength ? ShortCopyDistanceBits : dictionaryBits;
            const int d = bestDistance - 1;
            const std::size_t symbol = std::size_t(d >> low);
            out.Code(distanceCodes[symbol], distanceBits[symbol]);
            out.Bits(std::uint32_t(d & ((1 << low) - 1)), low);
            for (int i = 0; i < bestLength; ++i) insert(at++);
        } else {
            out.Bit(0);
            out.Bits(data[at], 8);
            insert(at++);
        }
    }
    putLength(EndLength);
    return out.Finish();
}

} // namespace ot::setup
