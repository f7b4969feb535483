#pragma once
// TRandomGenerator: the designer's reproducible pseudo-random numbers, a linear congruential
// generator on a 32-bit state whose seed the user chooses, so that the same start number gives
// the same landscape or maze on every machine.

#include <cstdint>

namespace ot {

class TRandomGenerator {
public:
    // Every draw lies in 0 .. MaxValue.
    static constexpr std::int32_t MaxValue = 0x7FFF;
    // The number of distinct draws: a draw divided by it lies in [0, 1).
    static constexpr std::int32_t Range = MaxValue + 1;

    explicit TRandomGenerator(std::uint32_t seed = 1) { Seed(seed); }

    // Only the low 16 bits of the seed count; the upper half of the state starts at 0.
    void Seed(std::uint32_t seed) { State = seed & 0xFFFFu; }
    // Steps the state (modulo 2^32) and returns bits 16 to 30 of it.
    std::int32_t Next() {
        State = State * Multiplier + 1u;
        return static_cast<std::int32_t>((State >> 16) & static_cast<std::uint32_t>(MaxValue));
    }
    // A draw in 0 .. n-1 (the integer part of Next() * n / Range); 0 for n <= 0.
    std::int32_t Below(std::int32_t n) {
        const std::int64_t r = Next();
        return n > 0 ? static_cast<std::int32_t>(r * n / Range) : 0;
    }

private:
    static constexpr std::uint32_t Multiplier = 22695477u;
    std::uint32_t State = 0;
};

} // namespace ot
