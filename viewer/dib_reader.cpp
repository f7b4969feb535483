/*
 * Turns the bytes of a bitmap into RGB pixels or into the reason why it cannot. ReadDibFile takes
 * header and colour table through the reader in file order, so each position depends on the reads
 * before it. It then works out the row size and the place of the bits and holds both against the
 * file's length. The pixel loop indexes the raw bytes without checks of its own, so it must stay
 * behind these tests.
 */
#include "viewer/dib_reader.h"

#include "platform/system/binary_io.h"

namespace ot::pixoram {
namespace {

constexpr std::uint16_t BitmapType = 0x4D42; // "BM"
constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t CoreHeaderSize = 12;
// More pixels than any picture the suite makes; a header asking for more is refused.
constexpr std::uint64_t MaxPixels = std::uint64_t{1} << 27;

// Each count accepted here has its own case in the pixel switch; a new one needs both.
bool KnownBitCount(std::uint16_t b) { return b == 1 || b == 4 || b == 8 || b == 16 || b == 24 || b == 32; }

std::uint32_t Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
}

} // namespace

std::variant<TDibPicture, TDibError> ReadDibFile(std::span<const std::uint8_t> file) {
    const std::uint64_t length = file.size();
    TBinaryReader in(file);

    // The information header's size stands behind a 14-byte file header.
    if (length < FileHeaderSize + 4) return TDibError::CannotLoad;
    in.Seek(FileHeaderSize);
    if (in.Read<std::uint32_t>() != InfoHeaderSize) return TDibError::NotWindows30;

    // A packed DIB without a file header starts at offset 0 and has its bits behind the colours.
    in.Seek(0);
    std::uint64_t dibStart = 0;
    std::uint64_t bitsOffset = 0;
    // A packed header begins with its own size, whose low word is 12 or 40 and so differs from the
    // file mark.
    if (in.Read<std::uint16_t>() == BitmapType) {
        in.Skip(8); // file size and two reserved words: not trusted
        bitsOffset = in.Read<std::uint32_t>();
        dibStart = 0;
    } else {
        in.Seek(0);
    }
    const std::size_t headerPos = in.Position();
    const auto headerSize = in.Read<std::uint32_t>();

    TDibInfo info;
    bool core = headerSize == CoreHeaderSize;
    if (core) {
        info.Width = in.Read<std::int16_t>();
        info.Height = in.Read<std::int16_t>();
        in.Skip(2); // planes
        info.BitCount = in.Read<std::uint16_t>();
    } else {
        info.Width = in.Read<std::int32_t>();
        info.Height = in.Read<std::int32_t>();
        in.Skip(2);
        info.BitCount = in.Read<std::uint16_t>();
        info.Compression = in.Read<std::uint32_t>();
        info.ImageSize = in.Read<std::uint32_t>();
        in.Skip(8); // resolutions
        info.ColorsUsed = in.Read<std::uint32_t>();
        in.Skip(4); // colours important
        in.Seek(headerPos + InfoHeaderSize);
    }
    // The header reads are not tested one by one; this single test catches a file that ends among
    // them.
    if (!in) return TDibError::CannotLoad;

    const bool topDown = info.Height < 0;
    // Widened before negating, because -2^31 has no positive 32-bit counterpart. The pixel limit
    // below refuses such a height at the latest.
    const std::int64_t height = topDown ? -std::int64_t{info.Height} : info.Height;
    if (!KnownBitCount(info.BitCount) || info.Width <= 0 || height <= 0) return TDibError::CannotLoad;
    info.Height = static_cast<std::int32_t>(height);

    const std::uint64_t maxColors = info.BitCount <= 8 ? std::uint64_t{1} << info.BitCount : 0;
    if (info.ColorsUsed == 0) info.ColorsUsed = static_cast<std::uint32_t>(maxColors);
    const std::uint64_t entrySize = core ? 3 : 4;
    const std::uint64_t tableBytes = entrySize * info.ColorsUsed;
    const std::uint64_t tablePos = in.Position();
    // Comes before the palette is allocated, so a huge colour count cannot ask for more entries
    // than the file has bytes for.
    if (tablePos + tableBytes > length) return TDibError::CannotLoad;

    std::vector<std::uint32_t> palette(info.ColorsUsed);
    for (auto& entry : palette) {
        // The declarators are evaluated left to right, which matches the stored order blue, green,
        // red.
        auto b = in.Read<std::uint8_t>(), g = in.Read<std::uint8_t>(), r = in.Read<std::uint8_t>();
        if (!core) in.Skip(1);
        entry = Rgb(r, g, b);
    }

    // Rows are padded to whole 32-bit words; all sizes in 64 bits so none can wrap.
    const std::uint64_t stride = (std::uint64_t(info.Width) * info.BitCount + 31) / 32 * 4;
    // For 5 pixels of 24 bits, 120 bits round up to 4 words, a stride of 16 bytes; 3 such rows
    // need 48.
    const std::uint64_t needed = stride * std::uint64_t(height);
    const std::uint64_t bitsPos = bitsOffset ? dibStart + bitsOffset : tablePos + tableBytes;

    if (info.Compression != 0) {
        // Compressed bits are read as they stand before the form is refused.
        if (info.ImageSize == 0 || bitsPos + info.ImageSize > length) return TDibError::CannotLoad;
        return TDibError::Compressed;
    }
    if (info.ImageSize == 0) {
        if (needed > UINT32_MAX) return TDibError::CannotLoad;
        info.ImageSize = static_cast<std::uint32_t>(needed);
    }
    // A stated size larger than needed is accepted, as only the needed bytes are read.
    if (info.ImageSize < needed || bitsPos + needed > length) return TDibError::CannotLoad;
    // At 1 bit a pixel, 16 MiB of file already unfold to 2^27 pixels, or 512 MiB.
    if (std::uint64_t(info.Width) * std::uint64_t(height) > MaxPixels) return TDibError::CannotLoad;

    TDibPicture pic;
    pic.Info = info;
    pic.Pixels.resize(std::size_t(info.Width) * std::size_t(height));
    // The table may be shorter than the bit count allows; an index past its end gives black.
    auto color = [&](std::uint32_t index) { return index < palette.size() ? palette[index] : 0u; };
    for (std::int64_t row = 0; row < height; ++row) {
        const std::uint8_t* src = file.data() + bitsPos + std::uint64_t(row) * stride;
        // Bottom-up rows are flipped: with height 3, row 0 of the file lands in y 2.
        std::int64_t y = topDown ? row : height - 1 - row;
        std::uint32_t* dst = pic.Pixels.data() + std::size_t(y) * std::size_t(info.Width);
        for (std::int32_t x = 0; x < info.Width; ++x) {
            switch (info.BitCount) {
            case 1:
                // The leftmost pixel is the highest bit: x = 10 takes byte 1 shifted by 5.
                dst[x] = color((src[x >> 3] >> (7 - (x & 7))) & 1u);
                break;
            case 4:
                dst[x] = color((src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xFu);
                break;
            case 8:
                dst[x] = color(src[x]);
                break;
            case 16: {
                // 5 bits each of red, green and blue; widened so that 31 becomes 255.
                unsigned v = src[2 * x] | unsigned(src[2 * x + 1]) << 8;
                // The top bits are repeated at the bottom: 16 becomes 128 | 4 = 132.
                auto widen = [](unsigned c) { return std::uint8_t(c << 3 | c >> 2); };
                dst[x] = Rgb(widen(v >> 10 & 31u), widen(v >> 5 & 31u), widen(v & 31u));
                break;
            }
            case 24:
                dst[x] = Rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                break;
            case 32:
                // The fourth byte of each pixel is ignored.
                dst[x] = Rgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
                break;
            }
        }
    }
    return pic;
}

} // namespace ot::pixoram
