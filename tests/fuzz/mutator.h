// Seeded mutations of a file's bytes, for feeding damaged input to the readers.
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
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

// Makes extreme copies of sample files that keep their structure, so that a reader still takes
// them and the paths after it see the values: half of them at the edge of the range a scene may
// hold, the others beyond a float, at the edge of a double, tiny and denormal, zero, NaN and
// infinity, put where the file holds a double; numbers of a
// drawing's text replaced the same way. The same seed gives the same sequence.
class TExtremeMutator {
public:
    explicit TExtremeMutator(std::uint64_t seed) : Random(seed) {}

    std::size_t Below(std::size_t bound);
    bool OneIn(std::size_t n) { return Below(n) == 0; }
    // One of the extreme values; now and then a finite ordinary one scaled by a power of ten.
    double ExtremeDouble();
    // The same as a number in a drawing, sometimes in a form that overflows a double.
    std::string ExtremeNumberText();
    // Replaces one to four doubles of a binary file (little-endian, at any offset), or a run
    // of three (a point or a vector), by extreme values. Only places that hold a plausible
    // double are chosen: zero, or a magnitude between 1e-6 and 1e7.
    void PutExtremeDoubles(std::vector<std::uint8_t>& bytes);
    // Replaces one to four number values of a drawing's text (the lines after group codes
    // 10 to 59, or 70 to 79 for counts) by extreme ones.
    void PutExtremeNumbers(std::string& text);

private:
    std::mt19937_64 Random;
};

} // namespace ot::fuzz
