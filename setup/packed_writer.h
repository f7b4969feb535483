#pragma once
// Packing a program into the stream the starter unpacks (see packed_codes.h): literals and
// copies found by a search over the last 64 << k bytes.

#include <cstdint>
#include <span>
#include <vector>

namespace ot::setup {

// The stream of the bytes with the dictionary bits k (4, 5 or 6; others become 6).
std::vector<std::uint8_t> PackStream(std::span<const std::uint8_t> data, int dictionaryBits = 6);

} // namespace ot::setup
