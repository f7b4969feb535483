#pragma once
// TBmpFile: an uncompressed 8-bit paletted or 24-bit BMP image, created for writing or opened for
// reading, with access to single pixels, whole rows and the palette. The image is held in
// memory; Save writes it through the shared save routine.

#include "core/geometry/canvas.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace ot {

class TBmpFile {
public:
    // Width and height are limited by the 16-bit fields of the programs that read our images.
    static constexpr int MaxSide = 32767;
    static constexpr int PaletteEntries = 256;

    // A new image of the given size and depth (8 or 24 bits) with every pixel and palette entry
    // zero, saved to the path at once, so that the file is a complete image from the start.
    // Null when an argument is out of range (no file is made then) or the file cannot be written.
    static std::unique_ptr<TBmpFile> Create(const std::filesystem::path& path, int width, int height,
                                            int bitsPerPixel);
    // Opens an existing image for reading. Null when the file cannot be read or is not an
    // uncompressed 8- or 24-bit "BM" image holding everything its headers describe.
    static std::unique_ptr<TBmpFile> Open(const std::filesystem::path& path);
    // The same for the bytes of a file already in memory; the image has no path.
    static std::unique_ptr<TBmpFile> FromBytes(std::vector<std::uint8_t> bytes);

    TBmpFile(const TBmpFile&) = delete;
    TBmpFile& operator=(const TBmpFile&) = delete;
    // Saves changes not yet saved; call Save to learn whether they reached the file.
    ~TBmpFile();

    int GetWidth() const { return Width; }
    int GetHeight() const { return Height; }
    int GetBitsPerPixel() const { return BitsPerPixel; }
    const std::filesystem::path& Path() const { return FilePath; }
    // Only created images can be changed; every write to an opened one fails.
    bool IsWritable() const { return Writable; }

    // Writes the image to its path when it has changed since the last save; false when that fails.
    bool Save();

    // Pixels: 0 <= x < width, 0 <= y < height, y = 0 the bottom row of the picture. An access
    // outside the image, to a file of the other depth, or a write to a file opened for reading
    // fails and changes nothing.
    bool SetPixel8(int x, int y, std::uint8_t index);
    std::optional<std::uint8_t> GetPixel8(int x, int y) const;
    bool SetPixel24(int x, int y, TRgb colour);
    std::optional<TRgb> GetPixel24(int x, int y) const;

    // Whole rows of width pixels, the same rules as for single pixels.
    bool SetRow8(int y, std::span<const std::uint8_t> indices);
    std::optional<std::vector<std::uint8_t>> GetRow8(int y) const;
    bool SetRow24(int y, std::span<const TRgb> pixels);
    std::optional<std::vector<TRgb>> GetRow24(int y) const;

    // Palette of an 8-bit image; the index is taken modulo 256. An entry beyond the colours an
    // opened file stores, and every palette access to a 24-bit image, fails.
    bool SetPaletteEntry(int index, TRgb colour);
    std::optional<TRgb> GetPaletteEntry(int index) const;
    // The number of palette entries the image has (0 for 24 bits).
    int PaletteSize() const { return PaletteCount; }

private:
    TBmpFile() = default;
    static std::unique_ptr<TBmpFile> Parse(std::vector<std::uint8_t> bytes);

    // Byte offset of the row in the file image; y must lie inside the image.
    std::size_t RowOffset(int y) const;
    bool Inside(int x, int y) const { return x >= 0 && x < Width && y >= 0 && y < Height; }
    bool CanWrite(int bits) const { return Writable && BitsPerPixel == bits; }

    std::filesystem::path FilePath;
    // The whole file as it is (or will be) on disk.
    std::vector<std::uint8_t> Bytes;
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0;
    std::size_t Pitch = 0;
    std::size_t PixelOffset = 0;
    std::size_t PaletteOffset = 0;
    int PaletteCount = 0;
    // Rows are stored top row first (a negative height in the file).
    bool TopDown = false;
    bool Writable = false;
    bool Modified = false;
};

} // namespace ot
