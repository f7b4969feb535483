/*
 * Feeds BMP files built in memory to ReadDibFile and checks the picture or error that comes back,
 * then checks the title text from PictureTitle. A TBmpShape describes a file, MakeBmp turns it
 * into bytes, and the reader answers with a variant of TDibPicture and TDibError. Where a test
 * needs header values of its own, it patches the finished bytes at fixed offsets. The file tests
 * share no state, as each builds its own shapes.
 */
#include "tests/support/bmp_maker.h"
#include "viewer/dib_reader.h"
#include "viewer/picture_window.h"

#include <gtest/gtest.h>

namespace ot::pixoram {
namespace {

using test::MakeBmp;
using test::TBmpShape;

std::variant<TDibPicture, TDibError> Read(const TBmpShape& wanted) { return ReadDibFile(MakeBmp(wanted)); }

// A result that holds a picture comes out as the zero value of TDibError, so std::get is not
// called on the wrong alternative and cannot throw.
TDibError ErrorOf(const std::variant<TDibPicture, TDibError>& r) {
    return std::holds_alternative<TDibError>(r) ? std::get<TDibError>(r) : TDibError{};
}

TEST(ReadDibFile, EveryUncompressedDepthGivesItsPixelsTopRowFirst) {
    for (std::uint16_t bits : {1, 4, 8, 24, 32}) {
        TBmpShape wanted;
        wanted.Width = 13; // rows padded differently for every depth
        wanted.Height = 5;
        wanted.BitCount = bits;
        // Palette depths need indices below 2^bits, hence the modulo. At 4 bits row 0 starts with
        // index 0 and row 4 with 12, so rows in the wrong order show up.
        if (bits <= 8)
            wanted.Pixel = [bits](int x, int y) { return std::uint32_t(x + 3 * y) % (1u << bits); };
        auto result = Read(wanted);
        ASSERT_TRUE(std::holds_alternative<TDibPicture>(result)) << bits;
        const auto& pic = std::get<TDibPicture>(result);
        EXPECT_EQ(pic.Info.Width, 13);
        EXPECT_EQ(pic.Info.Height, 5);
        EXPECT_EQ(pic.Info.ColorsUsed, bits <= 8 ? 1u << bits : 0u);
        // Rows are padded to whole 32-bit words: at 4 bits, 13 pixels take 52 bits, (52 + 31) / 32
        // = 2 words or 8 bytes, and 5 rows make 40 bytes.
        EXPECT_EQ(pic.Info.ImageSize, (13u * bits + 31) / 32 * 4 * 5) << "computed when the header gives 0";
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 13; ++x) {
                // The reader hands out colours, not palette indices, and its rows carry no
                // padding, hence y * 13 + x.
                std::uint32_t want =
                    bits <= 8 ? wanted.PaletteColor(int(wanted.Pixel(x, y))) : wanted.Pixel(x, y);
                ASSERT_EQ(pic.Pixels[std::size_t(y * 13 + x)], want) << bits << " bits at " << x << "," << y;
            }
    }
}

TEST(ReadDibFile, FormsTheViewerRefuses) {
    struct TCase {
        const char* What;
        std::function<void(TBmpShape&)> Change;
        TDibError Expected;
    };
    const TCase cases[] = {
        {"a core header behind the file header", [](TBmpShape& s) { s.CoreHeader = true; },
         TDibError::NotWindows30},
        {"a packed DIB without file header", [](TBmpShape& s) { s.FileHeader = false; },
         TDibError::NotWindows30},
        {"run-length compression", [](TBmpShape& s) { s.Compression = 1, s.ImageSize = 12; },
         TDibError::Compressed},
        {"a depth that does not exist", [](TBmpShape& s) { s.BitCount = 7; }, TDibError::CannotLoad},
        {"no width", [](TBmpShape& s) { s.Width = 0; }, TDibError::CannotLoad},
    };
    for (const auto& c : cases) {
        // A fresh shape for each case keeps one change from leaking into the next.
        TBmpShape wanted;
        c.Change(wanted);
        EXPECT_EQ(ErrorOf(Read(wanted)), c.Expected) << c.What;
    }
}

// Sizes in the header that the file cannot hold are refused before anything is allocated or
// read; none of them may wrap around in 16 or 32 bits.
TEST(ReadDibFile, HeaderSizesAreCheckedAgainstTheFileLength) {
    auto patched = [](std::size_t offset, std::uint32_t value, std::uint16_t bits = 24) {
        TBmpShape wanted;
        wanted.BitCount = bits;
        auto file = MakeBmp(wanted);
        for (int i = 0; i < 4; ++i) file[offset + std::size_t(i)] = std::uint8_t(value >> (8 * i));
        return ReadDibFile(file);
    };
    // Offsets count from the start of the file: the 14-byte file header, then the 40-byte info
    // header, whose width lies at byte 4, so 14 + 4 = 18.
    constexpr std::size_t Width = 18, Height = 22, ImageSize = 34, ColorsUsed = 46, BitsOffset = 10;
    // In 32 bits this width times 24 wraps to 2^32 - 24; adding 31 leaves 7, and 7 / 32 gives a
    // row of 0 bytes that would seem to fit.
    EXPECT_EQ(ErrorOf(patched(Width, 0x7FFFFFFF)), TDibError::CannotLoad);
    EXPECT_EQ(ErrorOf(patched(Height, 0x10001)), TDibError::CannotLoad) << "the low 16 bits alone would be 1";
    EXPECT_EQ(ErrorOf(patched(Width, 65536 + 4)), TDibError::CannotLoad);
    EXPECT_EQ(ErrorOf(patched(ColorsUsed, 0xFFFFFFFF, 8)), TDibError::CannotLoad);
    EXPECT_EQ(ErrorOf(patched(ColorsUsed, 0x40000000, 8)), TDibError::CannotLoad)
        << "4 x count wraps in 32 bits";
    EXPECT_EQ(ErrorOf(patched(ImageSize, 4)), TDibError::CannotLoad) << "fewer bits than the rows need";
    EXPECT_EQ(ErrorOf(patched(BitsOffset, 0xFFFFFFF0)), TDibError::CannotLoad);

    // Wide rows are fine when the file holds them: 2800 pixels of 24 bits is beyond 16-bit rows.
    TBmpShape wide;
    // One row has 2800 * 24 = 67200 bits, which 16 bits would cut to 1664. Its 8400 bytes are a
    // multiple of 4, so no padding is added.
    wide.Width = 2800;
    wide.Height = 2;
    auto result = Read(wide);
    ASSERT_TRUE(std::holds_alternative<TDibPicture>(result));
    EXPECT_EQ(std::get<TDibPicture>(result).Info.ImageSize, 2800u * 3 * 2);
}

TEST(ReadDibFile, ACutOrChangedFileFailsCleanlyOrLoads) {
    TBmpShape wanted;
    wanted.BitCount = 8;
    wanted.Width = 5;
    const auto file = MakeBmp(wanted);
    for (std::size_t n = 0; n < file.size(); ++n) {
        auto r = ReadDibFile(std::span(file.data(), n));
        ASSERT_TRUE(std::holds_alternative<TDibError>(r)) << "cut at " << n;
        auto e = std::get<TDibError>(r);
        // The info header's size field ends at byte 18, so a shorter file cannot be judged by its
        // header kind. From 54 bytes on both headers are complete and only the missing data is
        // left to report.
        EXPECT_TRUE(e == TDibError::CannotLoad || (n >= 18 && e == TDibError::NotWindows30))
            << "cut at " << n;
        if (n >= 54) {
            EXPECT_EQ(e, TDibError::CannotLoad) << "a short file gives 3007";
        }
    }
    for (std::size_t i = 0; i < file.size(); ++i)
        for (std::uint8_t v : {std::uint8_t(0), std::uint8_t(0xFF), std::uint8_t(file[i] ^ 0x80)}) {
            auto changed = file;
            changed[i] = v;
            (void)ReadDibFile(changed); // must neither crash nor read outside the file
        }
}

TEST(ReadDibFile, TopDownRowsStayInOrder) {
    TBmpShape wanted;
    auto file = MakeBmp(wanted);
    auto bottomUp = std::get<TDibPicture>(ReadDibFile(file));
    // The same bits marked top-down: the first row of the file is now the top row.
    std::int32_t negative = -wanted.Height;
    // The unsigned cast gives the two's complement, stored low byte first: a height of 5 becomes
    // FB FF FF FF.
    for (int i = 0; i < 4; ++i) file[22 + std::size_t(i)] = std::uint8_t(std::uint32_t(negative) >> (8 * i));
    auto topDown = std::get<TDibPicture>(ReadDibFile(file));
    EXPECT_EQ(topDown.Info.Height, wanted.Height);
    for (int x = 0; x < wanted.Width; ++x)
        EXPECT_EQ(topDown.Pixels[std::size_t(x)],
                  bottomUp.Pixels[std::size_t((wanted.Height - 1) * wanted.Width + x)]);
}

TEST(PictureTitle, PathInLowerCaseAndTheSizes) {
    // 64000 / 1024 is 62.5, and the title shows it rounded down.
    TDibInfo info{.Width = 320, .Height = 200, .BitCount = 8, .ImageSize = 64000};
    EXPECT_EQ(PictureTitle("/Tmp/Bilder/ÄRGER.BMP", info),
              "Pixoram - /tmp/bilder/ärger.bmp [320 x 200 x 8 / 62KB]");
}

} // namespace
} // namespace ot::pixoram
