#pragma once
// Small bitmap files for the tests, made byte by byte so that any field can be wrong.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace ot::test {

struct TBmpShape {
    std::int32_t Width = 4;
    std::int32_t Height = 3;
    std::uint16_t BitCount = 24;
    std::uint32_t Compression = 0;
    std::uint32_t ImageSize = 0;  // 0: left for the reader to compute
    std::uint32_t ColorsUsed = 0; // 0: 2^bitcount for palette pictures
    bool FileHeader = true;
    bool CoreHeader = false; // the 12-byte header form
    // The colour of each pixel (x, y from the top), 0xRRGGBB; palette pictures use the index
    // Palette(x, y) into a palette whose entry i is PaletteColor(i).
    std::function<std::uint32_t(int x, int y)> Pixel = [](int x, int y) {
        return std::uint32_t(x * 40 % 256) << 16 | std::uint32_t(y * 60 % 256) << 8 | 0x80;
    };
    std::function<std::uint32_t(int i)> PaletteColor = [](int i) {
        return std::uint32_t(i * 16 % 256) << 16 | std::uint32_t(255 - i % 256) << 8 | 0x40;
    };
};

std::vector<std::uint8_t> MakeBmp(const TBmpShape& wanted);
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace ot::test
