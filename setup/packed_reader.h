#pragma once
// Unpacking the packed stream of the installation program (see packed_codes.h). Every input is
// safe: a damaged or cut stream ends with an error, never outside its buffers.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace ot::setup {

enum class TUnpackResult { Done, BadHeader, BadCode, TooFarBack, Truncated, WriteFailed };

// Hands the unpacked bytes to the sink block by block; a sink that returns false stops it.
TUnpackResult UnpackStream(std::span<const std::uint8_t> packed,
                           const std::function<bool(std::span<const std::uint8_t>)>& sink);
// The whole output in memory.
TUnpackResult UnpackStream(std::span<const std::uint8_t> packed, std::vector<std::uint8_t>& out);

} // namespace ot::setup
