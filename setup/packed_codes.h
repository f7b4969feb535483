#pragma once
// The codes of the packed stream in which the starter carries the installation program: a
// header of two bytes (0, then the dictionary bits k = 4, 5 or 6), then bits, least significant
// first. A 0 bit is followed by a literal byte; a 1 bit by a length code, its extra bits, a
// distance code and its low bits. Codes are canonical and stored with their bits inverted.

#include <array>
#include <cstdint>
#include <vector>

namespace ot::setup {

inline constexpr int MinDictionaryBits = 4, MaxDictionaryBits = 6;
// The length that ends the stream, and the longest length of a copy.
inline constexpr int EndLength = 519, MaxCopyLength = EndLength - 1;
inline constexpr int MinCopyLength = 2;
// A copy of length 2 carries this many low distance bits, any other the dictionary bits.
inline constexpr int ShortCopyDistanceBits = 2;
inline constexpr int DistanceSymbols = 64;
// The furthest a copy reaches back.
inline constexpr int MaxDistance = DistanceSymbols << MaxDictionaryBits;

struct TLengthCode {
    std::uint8_t Bits;  // code length
    std::uint16_t Base; // the shortest length it stands for
    std::uint8_t Extra; // extra bits after the code
};
inline constexpr std::array<TLengthCode, 16> LengthCodes{{
    {2, 3, 0},
    {3, 2, 0},
    {3, 4, 0},
    {3, 5, 0},
    {4, 6, 0},
    {4, 7, 0},
    {4, 8, 0},
    {5, 9, 0},
    {5, 10, 1},
    {5, 12, 2},
    {5, 16, 3},
    {6, 24, 4},
    {6, 40, 5},
    {6, 72, 6},
    {7, 136, 7},
    {7, 264, 8},
}};

// The code length of every distance symbol in symbol order: 1 of 2 bits, 2 of 4, 4 of 5, 15 of
// 6, 26 of 7 and 16 of 8.
std::array<std::uint8_t, DistanceSymbols> DistanceCodeLengths();

// The canonical code of every symbol from the code lengths: shorter codes first, within one
// length in symbol order.
std::vector<std::uint16_t> CanonicalCodes(const std::uint8_t* lengths, int count);

} // namespace ot::setup
