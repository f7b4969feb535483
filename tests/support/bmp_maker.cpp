/*
 * Builds a bitmap file in memory from a TBmpShape. The pixel rows are made first, then the info
 * header with its palette, and last the file header, because its size and offset fields need the
 * lengths of the other two. Numbers are stored low byte first. Header fields are taken from the
 * shape without being checked against the pixels, so a test can ask for a file that contradicts
 * itself.
 */
#include "tests/support/bmp_maker.h"

#include <fstream>

namespace ot::test {
namespace {

void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

} // namespace

std::vector<std::uint8_t> MakeBmp(const TBmpShape& s) {
    // Without ColorsUsed, 4 bits per pixel give 1 << 4 = 16 entries; above 8 bits there is no
    // palette.
    const int colors = s.BitCount <= 8 ? (s.ColorsUsed ? int(s.ColorsUsed) : 1 << s.BitCount) : 0;
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 = 4 units, so 16 bytes.
    const std::uint32_t stride = (std::uint32_t(s.Width) * s.BitCount + 31) / 32 * 4;
    std::vector<std::uint8_t> bits;
    // A height of zero or less yields no rows, though the header still carries it.
    for (int row = 0; row < s.Height; ++row) {
        int y = s.Height - 1 - row; // bottom row first
        std::vector<std::uint8_t> line(stride, 0);
        for (int x = 0; x < s.Width; ++x) {
            std::uint32_t v = s.Pixel(x, y);
            switch (s.BitCount) {
            case 1:
                // The leftmost pixel takes the highest bit: x = 10 goes to byte 1, shifted by 5.
                line[x / 8] |= std::uint8_t((v & 1) << (7 - x % 8));
                break;
            case 4:
                line[x / 2] |= std::uint8_t((v & 15) << (x % 2 ? 0 : 4));
                break;
            case 8:
                line[x] = std::uint8_t(v);
                break;
            case 24:
                // Blue comes first in the file and is the low byte of 0xRRGGBB.
                line[3 * x] = std::uint8_t(v), line[3 * x + 1] = std::uint8_t(v >> 8),
                         line[3 * x + 2] = std::uint8_t(v >> 16);
                break;
            case 32:
                line[4 * x] = std::uint8_t(v), line[4 * x + 1] = std::uint8_t(v >> 8),
                         line[4 * x + 2] = std::uint8_t(v >> 16);
                break;
            // Any other depth keeps its rows zeroed.
            default:
                break;
            }
        }
        bits.insert(bits.end(), line.begin(), line.end());
    }
    std::vector<std::uint8_t> info;
    if (s.CoreHeader) {
        Put32(info, 12);
        Put16(info, std::uint32_t(s.Width));
        Put16(info, std::uint32_t(s.Height));
        Put16(info, 1);
        Put16(info, s.BitCount);
    } else {
        Put32(info, 40);
        Put32(info, std::uint32_t(s.Width));
        Put32(info, std::uint32_t(s.Height));
        Put16(info, 1);
        Put16(info, s.BitCount);
        Put32(info, s.Compression);
        Put32(info, s.ImageSize);
        Put32(info, 2835);
        Put32(info, 2835);
        Put32(info, s.ColorsUsed);
        Put32(info, 0);
    }
    for (int i = 0; i < colors; ++i) {
        std::uint32_t c = s.PaletteColor(i);
        info.push_back(std::uint8_t(c));
        info.push_back(std::uint8_t(c >> 8));
        info.push_back(std::uint8_t(c >> 16));
        // Palette entries take three bytes after the core header and four after the long one.
        if (!s.CoreHeader) info.push_back(0);
    }
    std::vector<std::uint8_t> file;
    if (s.FileHeader) {
        file.push_back('B');
        file.push_back('M');
        // The default shape has 3 rows of 12 bytes: 14 + 40 + 36 = 90 bytes, with the pixels
        // starting at 54.
        Put32(file, std::uint32_t(14 + info.size() + bits.size()));
        Put32(file, 0);
        Put32(file, std::uint32_t(14 + info.size()));
    }
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), bits.begin(), bits.end());
    return file;
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace ot::test
