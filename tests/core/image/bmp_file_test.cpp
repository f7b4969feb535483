/*
 * Checks BMP images of 8 and 24 bits, both the bytes written to disk and what is read back or
 * refused. Create makes a complete file at once, the setters change the image, and Save or the
 * destructor brings the changes to disk. Open and FromBytes accept other layouts as long as their
 * header fields are consistent. Byte positions are computed by hand from offset, row length and
 * pixel size, so the tests do not rely on the image class to check itself.
 */
#include "core/image/bmp_file.h"

#include "platform/system/file_io.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace ot {
namespace {

namespace fs = std::filesystem;
using TBytes = std::vector<std::uint8_t>;

// Gives a test its own directory and deletes it at the end. It has to be declared before the
// images: locals are destroyed in reverse order, so an image that saves in its destructor still
// finds the directory.
struct TTempDir {
    fs::path Path;
    TTempDir() {
        std::string pattern = (fs::temp_directory_path() / "ot-bmp-XXXXXX").string();
        // mkdtemp replaces the X characters in place, which is why it gets the string's own
        // writable buffer.
        Path = ::mkdtemp(pattern.data());
    }
    ~TTempDir() {
        std::error_code ec;
        // The overload with an error code reports failure without throwing, as a destructor must
        // not throw here.
        fs::remove_all(Path, ec);
    }
};

std::uint32_t Get32(const TBytes& b, std::size_t at) {
    // BMP fields store the lowest byte first. The top byte is cast before the shift because a
    // value above 0x7F moved up by 24 does not fit a signed int.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

void Put32(TBytes& b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A BMP as another program may write it: the given information-header size, colours used and
// gap before the pixels, with every field that matters set by hand.
TBytes ForeignBmp(int width, int height, int bits, std::uint32_t infoSize, std::uint32_t colorsUsed,
                  std::size_t gap = 0) {
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes at 24 bits and become 16,
    // or 5 bytes at 8 bits and become 8.
    std::size_t pitch = (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits / 8) + 3) / 4 * 4;
    // Zero colours used stands for the full 256 entries of 4 bytes each, so the usual 8-bit offset
    // is 14 + 40 + 1024 = 1078.
    std::size_t palette = bits == 8 ? (colorsUsed ? colorsUsed : 256) * 4 : 0;
    std::size_t offset = 14 + infoSize + palette + gap;
    // A negative height only marks the row order, so the size uses its absolute value. The zero
    // fill also sets the compression field to none.
    TBytes b(offset + pitch * static_cast<std::size_t>(std::abs(height)), 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    Put32(b, 10, static_cast<std::uint32_t>(offset));
    Put32(b, 14, infoSize);
    Put32(b, 18, static_cast<std::uint32_t>(width));
    Put32(b, 22, static_cast<std::uint32_t>(height));
    b[26] = 1;
    b[28] = static_cast<std::uint8_t>(bits);
    Put32(b, 46, colorsUsed);
    return b;
}

TEST(BmpFile, CreatedFilesHaveTheLayoutOtherProgramsRead) {
    TTempDir dir;
    struct TCase {
        int Bits;
        std::size_t Pitch, Size, Offset;
    };
    // The sizes are offset plus two padded rows: 54 + 2 * 16 = 86 and 1078 + 2 * 8 = 1094.
    for (TCase c : {TCase{24, 16, 86, 54}, TCase{8, 8, 1094, 1078}}) {
        fs::path path = dir.Path / ("bild" + std::to_string(c.Bits) + ".bmp");
        auto image = TBmpFile::Create(path, 5, 2, c.Bits);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->GetWidth(), 5);
        EXPECT_EQ(image->GetHeight(), 2);
        EXPECT_EQ(image->GetBitsPerPixel(), c.Bits);
        // Complete on disk before any pixel is written.
        TBytes b = *ReadFileBytes(path);
        ASSERT_EQ(b.size(), c.Size);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(Get32(b, 2), c.Size);
        EXPECT_EQ(Get32(b, 6), 0u);
        EXPECT_EQ(Get32(b, 10), c.Offset);
        EXPECT_EQ(Get32(b, 14), 40u);
        EXPECT_EQ(Get32(b, 18), 5u);
        EXPECT_EQ(Get32(b, 22), 2u);
        EXPECT_EQ(b[26] | b[27] << 8, 1);
        EXPECT_EQ(b[28] | b[29] << 8, c.Bits);
        // From byte 30 on everything is zero, including the colours-used field, the palette and
        // the pixels. A new 8-bit image therefore has 256 black entries.
        for (std::size_t at = 30; at < b.size(); ++at) ASSERT_EQ(b[at], 0) << at;
    }
}

TEST(BmpFile, CreateRefusesBadArgumentsAndMakesNoFile) {
    TTempDir dir;
    fs::path path = dir.Path / "x.bmp";
    struct TCase {
        int W, H, Bits;
    };
    for (TCase c :
         {TCase{5, 2, 16}, TCase{0, 2, 24}, TCase{5, -1, 8}, TCase{32768, 1, 8}, TCase{1, 32768, 24}}) {
        EXPECT_FALSE(TBmpFile::Create(path, c.W, c.H, c.Bits)) << c.W << " " << c.H << " " << c.Bits;
        // A refused call must leave nothing behind, not even an empty file.
        EXPECT_FALSE(fs::exists(path));
    }
    // The missing parent directory is not created; the call fails instead.
    EXPECT_FALSE(TBmpFile::Create(dir.Path / "fehlt" / "x.bmp", 5, 2, 24));
}

TEST(BmpFile, PixelsAndPaletteLieWhereTheLayoutSays) {
    TTempDir dir;
    fs::path p24 = dir.Path / "a.bmp", p8 = dir.Path / "b.bmp";
    {
        auto image = TBmpFile::Create(p24, 5, 2, 24);
        ASSERT_TRUE(image->SetPixel24(2, 1, {10, 20, 30}));
        EXPECT_EQ(image->GetPixel24(2, 1), (TRgb{10, 20, 30}));
        ASSERT_TRUE(image->Save());
    }
    TBytes b = *ReadFileBytes(p24);
    // Pixel (2, 1) starts at 54 + 16 + 2 * 3 = 76, and its bytes are stored as blue, green, red.
    EXPECT_EQ(b[76], 30);
    EXPECT_EQ(b[77], 20);
    EXPECT_EQ(b[78], 10);
    {
        auto image = TBmpFile::Create(p8, 5, 2, 8);
        ASSERT_TRUE(image->SetPixel8(4, 1, 0xAB));
        // Palette indices wrap at 256: 300 - 256 = 44.
        ASSERT_TRUE(image->SetPaletteEntry(300, {1, 2, 3}));
        EXPECT_EQ(image->GetPaletteEntry(44), (TRgb{1, 2, 3}));
        // No explicit save: the object saves what has changed when it goes.
    }
    b = *ReadFileBytes(p8);
    // Offset 1078, one row of 8 bytes, then the fifth pixel. The value is on disk only because the
    // block above ended and destroyed the image.
    EXPECT_EQ(b[1078 + 8 + 4], 0xAB);
    std::size_t entry = 54 + 4 * 44;
    // Palette entries have the same blue, green, red order as pixels, followed by a zero byte.
    EXPECT_EQ(b[entry], 3);
    EXPECT_EQ(b[entry + 1], 2);
    EXPECT_EQ(b[entry + 2], 1);
    EXPECT_EQ(b[entry + 3], 0);

    auto again = TBmpFile::Open(p8);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetPixel8(4, 1), 0xAB);
    EXPECT_EQ(again->GetPaletteEntry(44), (TRgb{1, 2, 3}));
}

TEST(BmpFile, RowsMatchSinglePixels) {
    TTempDir dir;
    auto rgb = TBmpFile::Create(dir.Path / "r.bmp", 3, 2, 24);
    std::vector<TRgb> row{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    ASSERT_TRUE(rgb->SetRow24(1, row));
    EXPECT_EQ(rgb->GetPixel24(2, 1), (TRgb{7, 8, 9}));
    EXPECT_EQ(rgb->GetRow24(1), row);
    EXPECT_EQ(rgb->GetRow24(0), std::vector<TRgb>(3));
    // A row must have exactly the image's width; two pixels for a width of 3 are refused, not
    // written in part.
    EXPECT_FALSE(rgb->SetRow24(0, std::span(row).first(2)));
    EXPECT_FALSE(rgb->SetRow24(2, row));

    auto indexed = TBmpFile::Create(dir.Path / "i.bmp", 3, 2, 8);
    std::vector<std::uint8_t> indices{9, 8, 7};
    ASSERT_TRUE(indexed->SetRow8(0, indices));
    EXPECT_EQ(indexed->GetPixel8(1, 0), 8);
    EXPECT_EQ(indexed->GetRow8(0), indices);
    EXPECT_FALSE(indexed->SetRow8(-1, indices));
}

TEST(BmpFile, AccessOutsideTheImageOrOfTheOtherDepthFails) {
    TTempDir dir;
    auto rgb = TBmpFile::Create(dir.Path / "r.bmp", 5, 2, 24);
    auto indexed = TBmpFile::Create(dir.Path / "i.bmp", 5, 2, 8);
    // Coordinates count from 0, so x = 5 and y = 2 are the first values past a 5 by 2 image.
    for (auto [x, y] : {std::pair{5, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
        EXPECT_FALSE(rgb->SetPixel24(x, y, {1, 1, 1}));
        EXPECT_FALSE(rgb->GetPixel24(x, y));
        EXPECT_FALSE(indexed->SetPixel8(x, y, 1));
        EXPECT_FALSE(indexed->GetPixel8(x, y));
    }
    EXPECT_FALSE(rgb->GetPixel8(0, 0));
    EXPECT_FALSE(rgb->SetPixel8(0, 0, 1));
    EXPECT_FALSE(rgb->GetRow8(0));
    EXPECT_FALSE(rgb->GetPaletteEntry(0));
    EXPECT_FALSE(rgb->SetPaletteEntry(0, {}));
    EXPECT_FALSE(indexed->GetPixel24(0, 0));
    EXPECT_FALSE(indexed->SetRow24(0, std::vector<TRgb>(5)));
    // The refused writes above must not have touched a single pixel.
    EXPECT_EQ(rgb->GetRow24(0), std::vector<TRgb>(5));
    EXPECT_EQ(indexed->GetRow8(0), std::vector<std::uint8_t>(5));
}

TEST(BmpFile, OpenedFilesAreReadOnly) {
    TTempDir dir;
    fs::path path = dir.Path / "r.bmp";
    // The returned image is dropped at the end of this statement, so the file is finished before
    // it is read.
    TBmpFile::Create(path, 4, 4, 8);
    TBytes before = *ReadFileBytes(path);
    auto image = TBmpFile::Open(path);
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->IsWritable());
    EXPECT_FALSE(image->SetPixel8(0, 0, 1));
    EXPECT_FALSE(image->SetRow8(0, std::vector<std::uint8_t>(4)));
    EXPECT_FALSE(image->SetPaletteEntry(0, {1, 1, 1}));
    // With nothing changed there is nothing to write, so saving a read-only image counts as
    // success.
    EXPECT_TRUE(image->Save());
    image.reset();
    EXPECT_EQ(*ReadFileBytes(path), before);
    EXPECT_FALSE(TBmpFile::Open(dir.Path / "fehlt.bmp"));
}

TEST(BmpFile, SaveReportsAFailedWrite) {
    TTempDir dir;
    fs::path sub = dir.Path / "sub";
    fs::create_directory(sub);
    auto image = TBmpFile::Create(sub / "x.bmp", 2, 2, 24);
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->Save());
    fs::remove_all(sub);
    // The change is needed: the save just above succeeded with nothing pending, and only a pending
    // change forces a write into the missing directory.
    ASSERT_TRUE(image->SetPixel24(0, 0, {1, 2, 3}));
    EXPECT_FALSE(image->Save());
    fs::create_directory(sub);
    // A failed save has to keep the change pending. This one must also write the whole file anew,
    // since the old one went with its directory.
    EXPECT_TRUE(image->Save());
    EXPECT_EQ(TBmpFile::Open(sub / "x.bmp")->GetPixel24(0, 0), (TRgb{1, 2, 3}));
}

// Files of other programs: the pixel offset, palette size, header size and row order they give
// are honoured.
TEST(BmpFile, OpenHonoursTheFilesOwnLayout) {
    // 8 bits with a 16-entry palette: pixels start at 54 + 64, not at 1078.
    TBytes small = ForeignBmp(5, 2, 8, 40, 16);
    ASSERT_EQ(Get32(small, 10), 118u);
    small[54 + 4 * 15 + 2] = 200; // red of entry 15
    // The second stored row begins 8 bytes after the pixel offset, and the fourth pixel 3 bytes
    // further on.
    small[118 + 8 + 3] = 15;      // pixel (3, 1)
    auto image = TBmpFile::FromBytes(small);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->PaletteSize(), 16);
    EXPECT_EQ(image->GetPixel8(3, 1), 15);
    EXPECT_EQ(image->GetPaletteEntry(15), (TRgb{200, 0, 0}));
    EXPECT_FALSE(image->GetPaletteEntry(16));

    // 24 bits of width 5 behind a 124-byte header and a gap: rows of 16 bytes from offset 146.
    TBytes v5 = ForeignBmp(5, 2, 24, 124, 0, 8);
    ASSERT_EQ(Get32(v5, 10), 146u);
    // Row 1 starts 16 bytes in, pixel 4 another 12, and red is the third byte of the pixel.
    v5[146 + 16 + 3 * 4 + 2] = 77;
    image = TBmpFile::FromBytes(v5);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetPixel24(4, 1), (TRgb{77, 0, 0}));

    // A negative height stores the top row first; y = 0 stays the bottom row of the picture.
    TBytes topDown = ForeignBmp(2, 3, 24, 40, 0);
    // The helper laid out three rows for a positive height; only the sign in the header changes,
    // stored in two's complement.
    Put32(topDown, 22, static_cast<std::uint32_t>(-3));
    topDown[54 + 2] = 9; // first stored row: the top
    image = TBmpFile::FromBytes(topDown);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetHeight(), 3);
    // The first stored row of three is the top one, which is y = 2 when counted from the bottom.
    EXPECT_EQ(image->GetPixel24(0, 2), (TRgb{9, 0, 0}));
    EXPECT_EQ(image->GetPixel24(0, 0), (TRgb{0, 0, 0}));
}

TEST(BmpFile, OpenRefusesWhatItCannotRead) {
    struct TCase {
        const char* What;
        std::size_t At;
        std::uint32_t Value;
        bool Wide;
    };
    // Each case changes one field of a 5 by 2 image of 1094 bytes. Offset 1079 plus 16 bytes of
    // pixels ends at 1095, one byte too far. Offset 0xFFFFFFFF plus 16 would wrap to 15 in 32 bits
    // and look valid, so the bounds check needs wider arithmetic.
    const TCase cases[] = {
        {"type", 0, 'X', false},
        {"compressed", 30, 1, true},
        {"16 bits", 28, 16, false},
        {"4 bits", 28, 4, false},
        {"old header", 14, 12, true},
        {"header beyond end", 14, 100000, true},
        {"zero width", 18, 0, true},
        {"wide", 18, 40000, true},
        {"zero height", 22, 0, true},
        {"too many colours", 46, 257, true},
        {"pixels inside palette", 10, 54, true},
        {"pixels beyond end", 10, 1079, true},
        {"offset past 4 GB", 10, 0xFFFFFFFF, true},
    };
    TBytes good = ForeignBmp(5, 2, 8, 40, 0);
    // The unchanged bytes must load; otherwise the refusals below could have some other cause.
    ASSERT_TRUE(TBmpFile::FromBytes(good));
    for (const auto& c : cases) {
        TBytes b = good;
        if (c.Wide)
            Put32(b, c.At, c.Value);
        else
            b[c.At] = static_cast<std::uint8_t>(c.Value);
        EXPECT_FALSE(TBmpFile::FromBytes(b)) << c.What;
    }
}

// Every pixel, row and palette entry of whatever loads, read to catch out-of-bounds access.
void ReadEverything(const TBmpFile& image) {
    for (int y = 0; y < image.GetHeight(); ++y) {
        EXPECT_TRUE(image.GetBitsPerPixel() == 8 ? image.GetRow8(y).has_value()
                                                 : image.GetRow24(y).has_value());
        for (int x = 0; x < image.GetWidth(); ++x)
            EXPECT_TRUE(image.GetPixel8(x, y).has_value() || image.GetPixel24(x, y).has_value());
    }
    // The getter yields no entry for 24-bit images, so PaletteSize has to be 0 for them.
    for (int i = 0; i < image.PaletteSize(); ++i) EXPECT_TRUE(image.GetPaletteEntry(i));
}

TEST(BmpFile, TruncatedOrChangedFilesFailCleanly) {
    TTempDir dir;
    for (int bits : {8, 24}) {
        fs::path path = dir.Path / "t.bmp";
        TBmpFile::Create(path, 5, 3, bits);
        TBytes whole = *ReadFileBytes(path);
        // Even a file one byte short is refused. At 24 bits that last byte is only row padding,
        // since 5 pixels fill 15 of 16 bytes.
        for (std::size_t n = 0; n < whole.size(); ++n)
            ASSERT_FALSE(
                TBmpFile::FromBytes(TBytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n))))
                << bits << " bits cut at " << n;
        // A changed header byte may be refused or may still describe a readable image; in the
        // second case everything the image claims to hold must be accessible.
        for (std::size_t at = 0; at < 54; ++at)
            for (std::uint8_t v : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
                // Starting from the whole file each time keeps it to one changed byte, so changes
                // do not add up.
                TBytes b = whole;
                b[at] = v;
                if (auto image = TBmpFile::FromBytes(b)) ReadEverything(*image);
            }
    }
}

} // namespace
} // namespace ot
