#include "tests/fuzz/mutator.h"

#include <algorithm>
#include <array>

namespace ot::fuzz {

namespace {

// Values that sit on the edges of the fields readers check.
constexpr std::array<std::uint32_t, 12> EdgeValues = {
    0, 1, 0x7F, 0x80, 0xFF, 0x7FFF, 0x8000, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x7FF00000};

// At most this many edits on one input; most inputs get one or two.
constexpr std::size_t MaxEdits = 8;
// Runs that are inserted, repeated or deleted are at most this long.
constexpr std::size_t MaxRun = 64;

} // namespace

std::size_t TMutator::Below(std::size_t bound) {
    return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(Random);
}

std::vector<std::uint8_t> TMutator::Mutate(std::span<const std::uint8_t> sample) {
    std::vector<std::uint8_t> bytes(sample.begin(), sample.end());
    std::size_t edits = 1 + std::min(Below(MaxEdits), Below(MaxEdits));
    for (std::size_t i = 0; i < edits; ++i) MutateOnce(bytes);
    return bytes;
}

void TMutator::MutateOnce(std::vector<std::uint8_t>& bytes) {
    enum { FlipBit, SetByte, SetField, Insert, Repeat, Delete, Truncate, Kinds };
    std::size_t kind = Below(Kinds);
    if (bytes.empty()) kind = Insert;
    std::size_t at = Below(bytes.size());
    switch (kind) {
    case FlipBit:
        bytes[at] = static_cast<std::uint8_t>(bytes[at] ^ (1u << Below(8)));
        break;
    case SetByte:
        bytes[at] = static_cast<std::uint8_t>(Below(2) ? Below(256) : EdgeValues[Below(EdgeValues.size())]);
        break;
    case SetField: {
        std::uint32_t value = EdgeValues[Below(EdgeValues.size())];
        std::size_t width = std::size_t{1} << Below(3); // 1, 2 or 4 bytes, little-endian
        for (std::size_t k = 0; k < width && at + k < bytes.size(); ++k)
            bytes[at + k] = static_cast<std::uint8_t>(value >> (8 * k));
        break;
    }
    case Insert: {
        std::size_t count = 1 + Below(MaxRun);
        std::vector<std::uint8_t> run(count);
        for (auto& b : run) b = static_cast<std::uint8_t>(Below(256));
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(at, bytes.size())), run.begin(),
                     run.end());
        break;
    }
    case Repeat: {
        std::size_t count = std::min(1 + Below(MaxRun), bytes.size() - at);
        std::vector<std::uint8_t> run(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                      bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
        std::size_t to = Below(bytes.size() + 1);
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(to), run.begin(), run.end());
        break;
    }
    case Delete: {
        std::size_t count = std::min(1 + Below(MaxRun), bytes.size() - at);
        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
        break;
    }
    default:
        bytes.resize(at);
        break;
    }
}

} // namespace ot::fuzz
