#pragma once
// Decodes pictures and videos with the ffmpeg program, to show that our files open in other
// programs and hold the pixels we wrote.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace ot::test {

bool FfmpegAvailable();

// Every frame of the file as rows of red, green, blue bytes, top row first, frames in order.
// None when ffmpeg fails on the file.
std::optional<std::vector<std::uint8_t>> DecodeRgb24(const std::filesystem::path& input);

} // namespace ot::test
