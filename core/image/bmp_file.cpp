/*
 * Keeps a whole BMP file as one byte buffer and reads and writes pixels, rows and palette entries
 * in place at offsets worked out once. Create lays out the headers itself and writes a blank file,
 * while Open and FromBytes both pass through Parse, which checks the header fields before it keeps
 * any offset. The accessors rely on those checks and test only depth, position and length
 * themselves. Setters change the buffer and mark it modified; Save, or at the latest the
 * destructor, brings it to disk.
 */
#include "core/image/bmp_file.h"

#include "platform/system/file_io.h"

#include <algorithm>
#include <cstdlib>

namespace ot {
namespace {

// The file layout, little-endian.
constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::size_t HeadersSize = FileHeaderSize + InfoHeaderSize;
constexpr std::size_t PaletteEntrySize = 4;
constexpr std::size_t OffFileType = 0;
constexpr std::size_t OffFileSize = 2;
constexpr std::size_t OffPixelOffset = 10;
constexpr std::size_t OffInfoSize = 14;
constexpr std::size_t OffWidth = 18;
constexpr std::size_t OffHeight = 22;
constexpr std::size_t OffPlanes = 26;
constexpr std::size_t OffBits = 28;
constexpr std::size_t OffCompression = 30;
constexpr std::size_t OffColorsUsed = 46;
constexpr std::uint8_t TypeB = 'B';
constexpr std::uint8_t TypeM = 'M';
constexpr std::uint32_t Uncompressed = 0;
constexpr std::size_t RowAlignment = 4;

// Assembled byte by byte, so neither alignment nor the machine's byte order matters. Nothing here
// checks the range: the caller makes sure that at + 3 lies in the buffer. Widening before the
// shift keeps the top byte out of the sign bit of an int.
std::uint32_t Get32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}

std::uint16_t Get16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

void Put32(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) {
    // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

void Put16(std::span<std::uint8_t> b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

std::size_t RowPitch(int width, int bits) {
    std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(bits / 8);
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes at 24 bits and are
    // stored in 16, at 8 bits they take 5 and are stored in 8.
    return (bytes + RowAlignment - 1) / RowAlignment * RowAlignment;
}

bool ValidDepth(int bits) { return bits == 8 || bits == 24; }

} // namespace

std::unique_ptr<TBmpFile> TBmpFile::Create(const std::filesystem::path& path, int width, int height,
                                           int bitsPerPixel) {
    // Tested before anything is allocated or written, so a refused size leaves an existing file at
    // the path untouched.
    if (width < 1 || width > MaxSide || height < 1 || height > MaxSide || !ValidDepth(bitsPerPixel))
        return nullptr;
    std::unique_ptr<TBmpFile> image(new TBmpFile);
    image->FilePath = path;
    image->Width = width;
    image->Height = height;
    image->BitsPerPixel = bitsPerPixel;
    image->Pitch = RowPitch(width, bitsPerPixel);
    image->PaletteOffset = HeadersSize;
    image->PaletteCount = bitsPerPixel == 8 ? PaletteEntries : 0;
    // Without a palette the count is 0 and the pixels follow the headers directly at 54.
    image->PixelOffset = HeadersSize + static_cast<std::size_t>(image->PaletteCount) * PaletteEntrySize;
    image->Writable = true;

    // At most 54 + 32767 * 98304 bytes, so every field fits its 32 bits.
    std::size_t fileSize = image->PixelOffset + static_cast<std::size_t>(height) * image->Pitch;
    auto& b = image->Bytes;
    // Header fields not set below stay 0. Among them is the number of colours used, where 0 stands
    // for a full palette, just as Parse reads it.
    b.assign(fileSize, 0);
    b[OffFileType] = TypeB;
    b[OffFileType + 1] = TypeM;
    Put32(b, OffFileSize, static_cast<std::uint32_t>(fileSize));
    Put32(b, OffPixelOffset, static_cast<std::uint32_t>(image->PixelOffset));
    Put32(b, OffInfoSize, static_cast<std::uint32_t>(InfoHeaderSize));
    Put32(b, OffWidth, static_cast<std::uint32_t>(width));
    // A positive height declares the rows as stored from the bottom up.
    Put32(b, OffHeight, static_cast<std::uint32_t>(height));
    Put16(b, OffPlanes, 1);
    Put16(b, OffBits, static_cast<std::uint16_t>(bitsPerPixel));
    Put32(b, OffCompression, Uncompressed);

    // Blank as it is, the file is saved again before anything relies on it: no need to wait
    // for the disk.
    if (!SaveFile(path, b, TBackup::None, TFlush::Skip)) return nullptr;
    return image;
}

std::unique_ptr<TBmpFile> TBmpFile::Open(const std::filesystem::path& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return nullptr;
    auto image = Parse(std::move(*bytes));
    // The path is set after parsing, because Parse also serves FromBytes, which has none.
    if (image) image->FilePath = path;
    return image;
}

std::unique_ptr<TBmpFile> TBmpFile::FromBytes(std::vector<std::uint8_t> bytes) {
    return Parse(std::move(bytes));
}

std::unique_ptr<TBmpFile> TBmpFile::Parse(std::vector<std::uint8_t> bytes) {
    std::span<const std::uint8_t> b = bytes;
    // The size test has to come first: the reads that follow, up to the colour count at 46, rely
    // on all 54 header bytes being there.
    if (b.size() < HeadersSize || b[OffFileType] != TypeB || b[OffFileType + 1] != TypeM) return nullptr;
    std::size_t infoSize = Get32(b, OffInfoSize);
    // Later versions of the information header extend the 40-byte one; the older 12-byte one
    // has another layout and is not read.
    if (infoSize < InfoHeaderSize || FileHeaderSize + infoSize > b.size()) return nullptr;
    // The cast brings back the sign: 0xFFFFFF9C is a height of -100, a picture of 100 rows stored
    // from the top down.
    auto width = static_cast<std::int32_t>(Get32(b, OffWidth));
    auto height = static_cast<std::int32_t>(Get32(b, OffHeight));
    int bits = Get16(b, OffBits);
    // The lower limit on the height also keeps std::abs below away from the smallest integer,
    // whose magnitude does not fit an int.
    if (width < 1 || width > MaxSide || height == 0 || height < -MaxSide || height > MaxSide ||
        !ValidDepth(bits) || Get32(b, OffCompression) != Uncompressed)
        return nullptr;

    std::unique_ptr<TBmpFile> image(new TBmpFile);
    image->Width = width;
    image->Height = std::abs(height);
    image->TopDown = height < 0;
    image->BitsPerPixel = bits;
    image->Pitch = RowPitch(width, bits);
    // The palette follows the information header at its actual size, which may exceed 40 bytes, so
    // HeadersSize would be wrong here.
    image->PaletteOffset = FileHeaderSize + infoSize;
    if (bits == 8) {
        // A file may hold a shorter palette: with 16 colours used, entries from 16 on do not exist
        // and the palette methods refuse them.
        std::uint32_t used = Get32(b, OffColorsUsed);
        if (used > PaletteEntries) return nullptr;
        image->PaletteCount = used == 0 ? PaletteEntries : static_cast<int>(used);
    }
    std::size_t paletteEnd =
        image->PaletteOffset + static_cast<std::size_t>(image->PaletteCount) * PaletteEntrySize;
    image->PixelOffset = Get32(b, OffPixelOffset);
    std::size_t pixelEnd = image->PixelOffset + static_cast<std::size_t>(image->Height) * image->Pitch;
    // The pixels may start later than the palette ends but not inside it, and every row has to be
    // present with its padding. This is what lets RowOffset be used without a further bounds
    // check.
    if (image->PixelOffset < paletteEnd || pixelEnd > b.size()) return nullptr;
    image->Bytes = std::move(bytes);
    return image;
}

TBmpFile::~TBmpFile() {
    // The result is dropped here, so an owner that needs to know whether writing worked calls Save
    // before letting go of the image.
    if (Modified) Save();
}

bool TBmpFile::Save() {
    // Nothing to write counts as success, also for an image that is not writable.
    if (!Modified) return true;
    // After a failure Modified stays set, so a later Save or the destructor tries again.
    if (!Writable || !SaveFile(FilePath, Bytes)) return false;
    Modified = false;
    return true;
}

std::size_t TBmpFile::RowOffset(int y) const {
    // y counts from the bottom row in both layouts. In a top-down file of 10 rows, y = 0 is stored
    // row 9.
    int stored = TopDown ? Height - 1 - y : y;
    return PixelOffset + static_cast<std::size_t>(stored) * Pitch;
}

bool TBmpFile::SetPixel8(int x, int y, std::uint8_t index) {
    // A refused write changes nothing and does not mark the image as modified.
    if (!CanWrite(8) || !Inside(x, y)) return false;
    Bytes[RowOffset(y) + static_cast<std::size_t>(x)] = index;
    Modified = true;
    return true;
}

std::optional<std::uint8_t> TBmpFile::GetPixel8(int x, int y) const {
    if (BitsPerPixel != 8 || !Inside(x, y)) return std::nullopt;
    // This is the palette index; its colour comes from GetPaletteEntry.
    return Bytes[RowOffset(y) + static_cast<std::size_t>(x)];
}

bool TBmpFile::SetPixel24(int x, int y, TRgb colour) {
    if (!CanWrite(24) || !Inside(x, y)) return false;
    std::size_t at = RowOffset(y) + 3 * static_cast<std::size_t>(x);
    // The file stores blue, green, red, so the getters and setters swap the order of TRgb's r and
    // b.
    Bytes[at] = colour.b;
    Bytes[at + 1] = colour.g;
    Bytes[at + 2] = colour.r;
    Modified = true;
    return true;
}

std::optional<TRgb> TBmpFile::GetPixel24(int x, int y) const {
    if (BitsPerPixel != 24 || !Inside(x, y)) return std::nullopt;
    std::size_t at = RowOffset(y) + 3 * static_cast<std::size_t>(x);
    return TRgb{Bytes[at + 2], Bytes[at + 1], Bytes[at]};
}

bool TBmpFile::SetRow8(int y, std::span<const std::uint8_t> indices) {
    // Column 0 stands in for the whole row, as the width is at least 1. The length must match
    // exactly; a shorter or longer row is refused rather than cut.
    if (!CanWrite(8) || !Inside(0, y) || indices.size() != static_cast<std::size_t>(Width)) return false;
    std::copy(indices.begin(), indices.end(), Bytes.begin() + static_cast<std::ptrdiff_t>(RowOffset(y)));
    Modified = true;
    return true;
}

std::optional<std::vector<std::uint8_t>> TBmpFile::GetRow8(int y) const {
    if (BitsPerPixel != 8 || !Inside(0, y)) return std::nullopt;
    auto start = Bytes.begin() + static_cast<std::ptrdiff_t>(RowOffset(y));
    // Takes Width bytes and not Pitch, which leaves the padding out.
    return std::vector<std::uint8_t>(start, start + Width);
}

bool TBmpFile::SetRow24(int y, std::span<const TRgb> pixels) {
    if (!CanWrite(24) || !Inside(0, y) || pixels.size() != static_cast<std::size_t>(Width)) return false;
    // The pointer runs over the pixels alone, so the padding at the end of the row keeps its
    // bytes.
    std::uint8_t* out = Bytes.data() + RowOffset(y);
    for (const TRgb& p : pixels) {
        *out++ = p.b;
        *out++ = p.g;
        *out++ = p.r;
    }
    Modified = true;
    return true;
}

std::optional<std::vector<TRgb>> TBmpFile::GetRow24(int y) const {
    if (BitsPerPixel != 24 || !Inside(0, y)) return std::nullopt;
    std::vector<TRgb> row(static_cast<std::size_t>(Width));
    const std::uint8_t* in = Bytes.data() + RowOffset(y);
    for (TRgb& p : row) {
        p.b = *in++;
        p.g = *in++;
        p.r = *in++;
    }
    return row;
}

bool TBmpFile::SetPaletteEntry(int index, TRgb colour) {
    // The mask wraps the index instead of refusing it: -1 addresses entry PaletteEntries - 1.
    int entry = index & (PaletteEntries - 1);
    // The comparison with PaletteCount keeps a write to a shortened palette from running into the
    // bytes behind it.
    if (!CanWrite(8) || entry >= PaletteCount) return false;
    std::size_t at = PaletteOffset + static_cast<std::size_t>(entry) * PaletteEntrySize;
    Bytes[at] = colour.b;
    Bytes[at + 1] = colour.g;
    Bytes[at + 2] = colour.r;
    // The fourth byte of an entry is reserved in the format and carries no colour.
    Bytes[at + 3] = 0;
    Modified = true;
    return true;
}

std::optional<TRgb> TBmpFile::GetPaletteEntry(int index) const {
    int entry = index & (PaletteEntries - 1);
    if (BitsPerPixel != 8 || entry >= PaletteCount) return std::nullopt;
    std::size_t at = PaletteOffset + static_cast<std::size_t>(entry) * PaletteEntrySize;
    return TRgb{Bytes[at + 2], Bytes[at + 1], Bytes[at]};
}

} // namespace ot
