// Seeded mutations of a file's bytes, for feeding damaged input to the readers.
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace ot::fuzz {

// Makes damaged copies of sample files: flipped bits, extreme values in 8-, 16- and 32-bit
// fields, cut, inserted, repeated and deleted runs, and truncation. The same seed gives the same
// sequence of inputs, so a failure can be repeated from its seed and number.
class TMutator {
public:
    explicit TMutator(std::uint64_t seed) : Random(seed) {}

    std::vector<std::uint8_t> Mutate(std::span<const std::uint8_t> sample);

private:
    std::size_t Below(std::size_t bound);
    void MutateOnce(std::vector<std::uint8_t>& bytes);

    std::mt19937_64 Random;
};

} // namespace ot::fuzz
