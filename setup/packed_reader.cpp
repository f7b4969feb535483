#include "setup/packed_reader.h"

#include "setup/packed_codes.h"

#include <array>

namespace ot::setup {
namespace {

// Thrown through the decoder's inner loops; caught at its top.
struct TStop {
    TUnpackResult Result;
};

class TBitReader {
public:
    explicit TBitReader(std::span<const std::uint8_t> in) : In(in) {}
    int Bit() {
        if (Count == 0) {
            if (At >= In.size()) throw TStop{TUnpackResult::Truncated};
            Buffer = In[At++];
            Count = 8;
        }
        const int b = Buffer & 1;
        Buffer >>= 1;
        --Count;
        return b;
    }
    int Bits(int n) {
        int v = 0;
        for (int i = 0; i < n; ++i) v |= Bit() << i;
        return v;
    }

private:
    std::span<const std::uint8_t> In;
    std::size_t At = 0;
    unsigned Buffer = 0;
    int Count = 0;
};

// A canonical code read bit by bit, most significant bit first, each bit inverted.
class TDecoder {
public:
    static constexpr int MaxBits = 16;
    TDecoder(const std::uint8_t* lengths, int count) {
        for (int i = 0; i < count; ++i) ++PerLength[lengths[i]];
        int offset[MaxBits + 2] = {};
        for (int bits = 1; bits <= MaxBits; ++bits) offset[bits + 1] = offset[bits] + PerLength[bits];
        Symbols.resize(std::size_t(count));
        for (int i = 0; i < count; ++i)
            if (lengths[i]) Symbols[std::size_t(offset[lengths[i]]++)] = i;
    }
    int Decode(TBitReader& in) const {
        int code = 0, first = 0, index = 0;
        for (int bits = 1; bits <= MaxBits; ++bits) {
            code |= in.Bit() ^ 1;
            const int count = PerLength[bits];
            if (code - first < count) return Symbols[std::size_t(index + code - first)];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        throw TStop{TUnpackResult::BadCode};
    }

private:
    int PerLength[MaxBits + 1] = {};
    std::vector<int> Symbols;
};

const TDecoder& LengthDecoder() {
    static const TDecoder d = [] {
        std::array<std::uint8_t, LengthCodes.size()> lengths{};
        for (std::size_t i = 0; i < lengths.size(); ++i) lengths[i] = LengthCodes[i].Bits;
        return TDecoder(lengths.data(), int(lengths.size()));
    }();
    return d;
}

const TDecoder& DistanceDecoder() {
    static const auto lengths = DistanceCodeLengths();
    static const TDecoder d(lengths.data(), int(lengths.size()));
    return d;
}

} // namespace

TUnpackResult UnpackStream(std::span<const std::uint8_t> packed,
                           const std::function<bool(std::span<const std::uint8_t>)>& sink) {
    // The window of the last MaxDistance bytes, handed on whenever it fills.
    std::vector<std::uint8_t> window(static_cast<std::size_t>(MaxDistance));
    std::size_t fill = 0;
    std::uint64_t total = 0; // bytes unpacked so far, to refuse copies from before the start
    auto put = [&](std::uint8_t byte) {
        window[fill++] = byte;
        ++total;
        if (fill == window.size()) {
            if (!sink(std::span<const std::uint8_t>(window.data(), fill)))
                throw TStop{TUnpackResult::WriteFailed};
            fill = 0;
        }
    };
    try {
        if (packed.size() < 2 || packed[0] != 0 || packed[1] < MinDictionaryBits ||
            packed[1] > MaxDictionaryBits)
            return TUnpackResult::BadHeader;
        const int dictionaryBits = packed[1];
        TBitReader in(packed.subspan(2));
        for (;;) {
            if (!in.Bit()) {
                put(std::uint8_t(in.Bits(8)));
                continue;
            }
            const TLengthCode& lc = LengthCodes[std::size_t(LengthDecoder().Decode(in))];
            const int length = lc.Base + in.Bits(lc.Extra);
            if (length == EndLength) break;
            const int low = length == MinCopyLength ? ShortCopyDistanceBits : dictionaryBits;
            int distance = DistanceDecoder().Decode(in) << low;
            distance += in.Bits(low) + 1;
            if (std::uint64_t(distance) > total) return TUnpackResult::TooFarBack;
            for (int i = 0; i < length; ++i) {
                const std::size_t from = (fill + window.size() - std::size_t(distance)) % window.size();
                put(window[from]);
            }
        }
        if (fill > 0 && !sink(std::span<const std::uint8_t>(window.data(), fill)))
            return TUnpackResult::WriteFailed;
        return TUnpackResult::Done;
    } catch (const TStop& stop) {
        return stop.Result;
    }
}

TUnpackResult UnpackStream(std::span<const std::uint8_t> packed, std::vector<std::uint8_t>& out) {
    return UnpackStream(packed, [&out](std::span<const std::uint8_t> block) {
        out.insert(out.end(), block.begin(), block.end());
        return true;
    });
}

} // namespace ot::setup
