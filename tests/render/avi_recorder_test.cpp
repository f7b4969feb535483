/*
 * Builds BMP files byte by byte for ReadDibFile, and drives TAviRecorder through whole recordings
 * that are read back by offset and, where ffmpeg is installed, by a decoder. A recording follows
 * one order: BeginFrame hands out a canvas, EndFrame stores the picture, and Close produces the
 * file that is then read. Expected pixels come from drawing the same frame into a TRasterImage, or
 * from the byte formula in MakeBmp. Each test has its own TTestDir, so counting its entries shows
 * whether a partial file was left.
 */
#include "ffmpeg_decode.h"
#include "render/avi_recorder.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ot {
namespace {

namespace fs = std::filesystem;
using test::TFileView;
using test::TTestDir;

// The stream is a temporary, so the file is closed when the statement ends and can be read at
// once. Existing content is truncated, which lets the loops below reuse one path.
void WriteFile(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The tests fill this by position, so reordering the fields would change their shapes: {5, 2, 8,
// true, false, 0, 10, 10} is 5 x 2 pixels of 8 bits with ten colours both declared and stored.
struct TBmpShape {
    int Width = 3, Height = 2, Bits = 24;
    bool FileHeader = true;
    bool Core = false;         // 12-byte header, three-byte colour entries
    std::uint32_t Gap = 0;     // bytes between the colour table and the rows
    // May be 0 while Colors is 256, and the reader must then take the full table of an 8-bit
    // image. A core header has no such field, so there it is not written.
    std::uint32_t ClrUsed = 0; // as stored
    std::uint32_t Colors = 0;  // entries actually stored
};

// A BMP file whose pixel (x, y) (y = 0 the bottom row) is byte (x + 1) * 16 + y in every
// component (24 bits), or palette index x + 2 y (8 bits) with entry i = (i, 255 - i, 3 i).
std::vector<std::uint8_t> MakeBmp(const TBmpShape& s) {
    TBinaryWriter dib;
    if (s.Core) {
        dib << std::uint32_t{12} << static_cast<std::uint16_t>(s.Width)
            << static_cast<std::uint16_t>(s.Height) << std::uint16_t{1} << static_cast<std::uint16_t>(s.Bits);
    } else {
        TBitmapInfoHeader h;
        h.Width = s.Width;
        h.Height = s.Height;
        h.BitCount = static_cast<std::uint16_t>(s.Bits);
        h.ClrUsed = s.ClrUsed;
        h.Write(dib);
    }
    for (std::uint32_t i = 0; i < s.Colors; ++i) {
        dib << static_cast<std::uint8_t>(3 * i) << static_cast<std::uint8_t>(255 - i)
            << static_cast<std::uint8_t>(i);
        if (!s.Core) dib << std::uint8_t{0};
    }
    for (std::uint32_t i = 0; i < s.Gap; ++i) dib << std::uint8_t{0xAB};
    // Taken before the rows are appended, so it points just past header, colours and gap: 14 + 40
    // + 6 = 60 for the case with a gap of 6.
    const std::uint32_t bitsOffset = (s.FileHeader ? 14 : 0) + static_cast<std::uint32_t>(dib.Size());
    const std::uint32_t row = DibRowBytes(s.Width, s.Bits);
    for (int y = 0; y < s.Height; ++y)
        for (std::uint32_t b = 0; b < row; ++b) {
            // At 24 bits three bytes share one x. A row of width 3 has 12 bytes: bytes 0 to 8 give
            // x 0 to 2, bytes 9 to 11 give x 3, which counts as padding and becomes 0.
            const std::uint32_t x = s.Bits == 24 ? b / 3 : b;
            const bool pad = x >= static_cast<std::uint32_t>(s.Width);
            dib << static_cast<std::uint8_t>(pad ? 0 : s.Bits == 24 ? (x + 1) * 16 + y : x + 2 * y);
        }
    if (!s.FileHeader) return dib.TakeBytes();
    TBinaryWriter file;
    file << std::uint16_t{0x4D42} << static_cast<std::uint32_t>(14 + dib.Size()) << std::uint16_t{0}
         << std::uint16_t{0} << bitsOffset;
    file.WriteBytes(dib.Bytes());
    return file.TakeBytes();
}

TEST(ReadDibFile, ReadsFileHeadersBareBitmapsAndCoreHeaders) {
    TTestDir dir;
    struct TCase {
        const char* Name;
        TBmpShape Shape;
        std::uint32_t ExpectedColors;
    } cases[] = {
        {"true colour", {3, 2, 24, true, false, 0, 0, 0}, 0},
        {"bare bitmap", {3, 2, 24, false, false, 0, 0, 0}, 0},
        {"rows at the bits offset", {3, 2, 24, true, false, 6, 0, 0}, 0},
        {"palette without count", {5, 2, 8, true, false, 0, 0, 256}, 256},
        {"short palette", {5, 2, 8, true, false, 0, 10, 10}, 10},
        {"core header", {5, 2, 8, true, true, 0, 0, 256}, 256},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto path = dir.Path / "in.bmp";
        WriteFile(path, MakeBmp(c.Shape));
        auto dib = ReadDibFile(path);
        ASSERT_TRUE(dib);
        EXPECT_EQ(dib->Header.Size, 40u);
        EXPECT_EQ(dib->Header.Width, c.Shape.Width);
        EXPECT_EQ(dib->Header.Height, c.Shape.Height);
        EXPECT_EQ(dib->Header.BitCount, c.Shape.Bits);
        EXPECT_EQ(dib->Header.ClrUsed, c.ExpectedColors);
        ASSERT_EQ(dib->Colors.size(), c.ExpectedColors);
        if (c.ExpectedColors > 0) { // widened to four bytes for the core header
            EXPECT_EQ(dib->Colors[7], (TRgbQuad{21, 248, 7, 0}));
        }
        // Rows are padded to four bytes: 12 for three 24-bit pixels, 8 for five 8-bit ones. Index
        // row is therefore pixel (0, 1), and Bits[4 + 8] is 4 + 2 * 1 = 6.
        const std::uint32_t row = DibRowBytes(c.Shape.Width, c.Shape.Bits);
        EXPECT_EQ(dib->Header.SizeImage, row * c.Shape.Height);
        ASSERT_EQ(dib->Bits.size(), row * c.Shape.Height);
        if (c.Shape.Bits == 24) {
            EXPECT_EQ(dib->Bits[3 * 2 + row], 3 * 16 + 1); // pixel (2, 1)
        } else {
            EXPECT_EQ(dib->Bits[4 + row], 4 + 2);
        }
    }
}

TEST(ReadDibFile, CutOrDamagedFilesFailCleanly) {
    TTestDir dir;
    auto path = dir.Path / "in.bmp";
    for (bool core : {false, true}) {
        const auto full = MakeBmp({5, 3, 8, true, core, 0, 0, 256});
        // Each shorter length must be refused, from the empty file to one lacking just its final
        // byte. Five 8-bit pixels take an 8-byte row, so that byte is padding, and its absence
        // still counts as a cut.
        for (std::size_t n = 0; n < full.size(); ++n) {
            WriteFile(path, {full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n)});
            EXPECT_FALSE(ReadDibFile(path)) << "cut at " << n;
        }
        // Damage in the headers may make a file unreadable or give another picture, never more.
        for (std::size_t at = 0; at < 54; ++at)
            for (std::uint8_t value : {std::uint8_t{0}, std::uint8_t{0x7F}, std::uint8_t{0xFF}}) {
                auto damaged = full;
                damaged[at] = value;
                WriteFile(path, damaged);
                if (auto dib = ReadDibFile(path)) {
                    // A damaged width or height may claim a huge picture, but the result must not
                    // hold more pixel bytes than the file.
                    EXPECT_LE(dib->Bits.size(), damaged.size());
                    EXPECT_LE(dib->Colors.size(), 256u);
                }
            }
    }
    EXPECT_FALSE(ReadDibFile(dir.Path / "missing.bmp"));
}

// Every pixel of a frame in the colours a fixed palette holds exactly.
void DrawFrame(TCanvas& canvas, int frame) {
    canvas.Rectangle({0, 0}, {8, 6}, TRgb{0, 0, 255});
    // The first corner moves from (1, 1) to (3, 1) over frames 0 to 2, so swapped or repeated
    // frames would not match the expected bytes.
    const TPoint32 tri[] = {{1 + frame, 1}, {6, 2}, {2, 5}};
    canvas.FillPolygon(tri, TRgb{255, 255, 0});
    canvas.MoveTo({0, 5});
    canvas.LineTo({8, 5 - frame});
}

std::vector<std::uint8_t> Rgb(const TRasterImage& image) {
    std::vector<std::uint8_t> out;
    for (const TRgb& c : image.Pixels) out.insert(out.end(), {c.r, c.g, c.b});
    return out;
}

TEST(AviRecorder, DrawnFramesAtEveryDisplayDepthDecodeToWhatWasDrawn) {
    TTestDir dir;
    struct TDepth {
        int Bits, Planes;
        std::uint32_t Colors;
    } depths[] = {{32, 1, 0}, {24, 1, 0}, {8, 1, 256}, {1, 4, 16}};
    for (const TDepth& d : depths) {
        SCOPED_TRACE(d.Bits * d.Planes);
        auto path = dir.Path / ("preview" + std::to_string(d.Bits * d.Planes) + ".avi");
        std::vector<std::uint8_t> expected;
        {
            TAviRecorder recorder(path, 8, 6, d.Bits, d.Planes);
            for (int frame = 0; frame < 3; ++frame) {
                // DrawFrame runs twice per frame: on the recorder's canvas, and on a plain raster
                // image that passes through no file and supplies the expected bytes.
                DrawFrame(recorder.BeginFrame(), frame);
                TRasterImage image(8, 6);
                TRasterCanvas canvas(image);
                DrawFrame(canvas, frame);
                auto rgb = Rgb(image);
                expected.insert(expected.end(), rgb.begin(), rgb.end());
                ASSERT_TRUE(recorder.EndFrame(frame));
            }
            EXPECT_FALSE(fs::exists(path)); // finished only by the close
            ASSERT_EQ(recorder.Close(), TAviResult::Ok);
        }
        TFileView v(path);
        const std::uint32_t F = 40 + 4 * d.Colors;
        EXPECT_EQ(v.U32(160), F);
        EXPECT_EQ(v.U16(164 + 14), d.Bits * d.Planes);
        EXPECT_EQ(v.U32(48), 3u); // frames
        // With a colour table every frame is preceded by a palette change.
        std::size_t at = 4096;
        for (int frame = 0; frame < 3; ++frame) {
            if (d.Colors != 0) {
                EXPECT_EQ(v.Id(at), "00pc");
                EXPECT_EQ(v.U32(at + 4), 4 + 4 * d.Colors);
                // The count is a single byte, so 256 entries are stored as 0 and 16 as 16.
                EXPECT_EQ(v.Bytes[at + 9], d.Colors % 256);
                at += 8 + v.U32(at + 4);
            }
            EXPECT_EQ(v.Id(at), "00db");
            // There is no pad byte to skip: rows are multiples of four bytes, so the chunk size is
            // even.
            at += 8 + v.U32(at + 4);
        }
        EXPECT_EQ(v.Id(at), "idx1");

        if (!test::FfmpegAvailable()) GTEST_SKIP() << "ffmpeg is not installed";
        auto decoded = test::DecodeRgb24(path);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, expected);
    }
}

TEST(AviRecorder, FramesFromBmpFilesKeepTheFirstFormat) {
    TTestDir dir;
    auto path = dir.Path / "anim.avi";
    auto first = dir.Path / "f1.bmp";
    auto second = dir.Path / "f2.bmp";
    WriteFile(first, MakeBmp({3, 2, 24, true, false, 0, 0, 0}));
    WriteFile(second, MakeBmp({3, 2, 24, false, false, 0, 0, 0}));
    TAviRecorder recorder(path, 3, 2, 24, 1);
    EXPECT_TRUE(recorder.AddFrameFromFile(first));
    // An unreadable file costs just its own frame: the recorder goes on, and the frame count below
    // is 2.
    EXPECT_FALSE(recorder.AddFrameFromFile(dir.Path / "missing.bmp"));
    EXPECT_TRUE(recorder.AddFrameFromFile(second));
    ASSERT_EQ(recorder.Close(), TAviResult::Ok);

    TFileView v(path);
    EXPECT_EQ(v.U32(48), 2u);
    EXPECT_EQ(v.U32(164 + 4), 3u);
    if (!test::FfmpegAvailable()) GTEST_SKIP() << "ffmpeg is not installed";
    auto decoded = test::DecodeRgb24(path);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 2u * 3 * 2 * 3);
    // Top row first: pixel (2, 1) of the file is the third pixel of the first decoded row.
    EXPECT_EQ((*decoded)[3 * 2], 3 * 16 + 1);
}

TEST(AviRecorder, WithoutFramesNoFileAndFailuresReachTheCaller) {
    TTestDir dir;
    auto path = dir.Path / "none.avi";
    {
        // Destroyed at the end of the block without Close, so the entry count after it covers the
        // destructor too.
        TAviRecorder recorder(path, 4, 4, 24, 1);
        EXPECT_FALSE(recorder.EndFrame(0)); // no frame begun
        EXPECT_FALSE(recorder.HasFile());
    }
    EXPECT_EQ(dir.Entries(), 0u);

    TAviRecorder odd(path, 4, 4, 3, 1); // no bitmap has 3 bits per pixel
    odd.BeginFrame();
    EXPECT_FALSE(odd.EndFrame(0));

    // A frame has 64 * 64 * 3 = 12288 bytes, so the first one, written without a limit, already
    // takes the file past the 4096 bytes set below and the next write fails.
    TAviRecorder recorder(path, 64, 64, 24, 1);
    recorder.BeginFrame();
    ASSERT_TRUE(recorder.EndFrame(0));
    TAviResult closed;
    {
        test::TFileSizeLimit limit(4096);
        recorder.BeginFrame();
        EXPECT_FALSE(recorder.EndFrame(1)); // the disk is full
        closed = recorder.Close();
    }
    EXPECT_EQ(closed, TAviResult::FileError);
    // The recorder is still alive here, so the partial file went away without the help of its
    // destructor.
    EXPECT_EQ(dir.Entries(), 0u);
}

} // namespace
} // namespace ot
