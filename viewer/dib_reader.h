#pragma once
// Reading a device-independent bitmap file (the Windows 3.0 "BM" form with its 40-byte
// information header, or a packed DIB without file header, 12- or 40-byte header) into RGB
// pixels. Every size in the header is checked against the file's length before it is used.

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

namespace ot::pixoram {

// What the information header says, after the defaults are filled in.
struct TDibInfo {
    std::int32_t Width = 0;
    std::int32_t Height = 0; // rows of the picture (positive)
    std::uint16_t BitCount = 0;
    std::uint32_t Compression = 0;
    std::uint32_t ImageSize = 0;  // bytes of the bits; computed when the header gives 0
    std::uint32_t ColorsUsed = 0; // 2^bitcount when the header gives 0 for up to 8 bits
};

struct TDibPicture {
    TDibInfo Info;
    std::vector<std::uint32_t> Pixels; // 0xRRGGBB, top row first
};

// Why a file cannot be shown: the string ids of the viewer's messages.
enum class TDibError {
    NotWindows30 = 3001,
    CannotLoad = 3007,
    Compressed = 3008,
};

// The header with its colour table (what a separate header reader would give) and then the bits.
std::variant<TDibPicture, TDibError> ReadDibFile(std::span<const std::uint8_t> file);

} // namespace ot::pixoram
