#pragma once
// A device-independent bitmap as one value: its information header, its colour table and its
// pixel rows (bottom-up, each row padded to a multiple of 4 bytes), as AVI frames carry them.

#include "platform/system/binary_io.h"

#include <cstdint>
#include <vector>

namespace ot {

// The 40-byte information header of a device-independent bitmap.
struct TBitmapInfoHeader {
    static constexpr std::uint32_t ByteSize = 40;

    std::uint32_t Size = ByteSize;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::uint16_t Planes = 1;
    std::uint16_t BitCount = 0;
    std::uint32_t Compression = 0; // 0: uncompressed rows
    std::uint32_t SizeImage = 0;
    std::int32_t XPelsPerMeter = 0;
    std::int32_t YPelsPerMeter = 0;
    std::uint32_t ClrUsed = 0;
    std::uint32_t ClrImportant = 0;

    void Read(TBinaryReader& in);
    void Write(TBinaryWriter& out) const;
};

// A colour-table entry in file order.
struct TRgbQuad {
    std::uint8_t Blue = 0, Green = 0, Red = 0, Reserved = 0;
    bool operator==(const TRgbQuad&) const = default;
};

// Bytes of one stored row: width times bits, rounded up to a multiple of 32 bits.
constexpr std::uint32_t DibRowBytes(std::uint32_t width, std::uint32_t bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

struct TPackedDib {
    TBitmapInfoHeader Header;
    std::vector<TRgbQuad> Colors; // Header.ClrUsed entries
    std::vector<std::uint8_t> Bits;

    // The header followed by the colour table: the stream format of an AVI video stream.
    std::vector<std::uint8_t> FormatBytes() const;
};

} // namespace ot
