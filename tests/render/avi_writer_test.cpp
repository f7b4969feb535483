#include "ffmpeg_decode.h"
#include "render/avi_writer.h"
#include "test_files.h"

#include "platform/system/file_io.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ot {
namespace {

namespace fs = std::filesystem;

using test::TFileView;
using TAviDir = test::TTestDir;

// A frame whose every pixel differs from its neighbours and from the same pixel of other frames.
TPackedDib MakeDib24(int w, int h, int frame) {
    TPackedDib d;
    d.Header.Width = w;
    d.Header.Height = h;
    d.Header.BitCount = 24;
    d.Header.SizeImage = DibRowBytes(w, 24) * h;
    d.Bits.assign(d.Header.SizeImage, 0xEE); // padding bytes, which no decoder may show
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = &d.Bits[y * DibRowBytes(w, 24) + 3 * x];
            p[0] = static_cast<std::uint8_t>(10 * x + frame);      // blue
            p[1] = static_cast<std::uint8_t>(40 * y + 2 * frame);  // green
            p[2] = static_cast<std::uint8_t>(200 - 7 * x - 3 * y); // red
        }
    return d;
}

// An 8-bit frame of the given indices (one per pixel, bottom row first) and a 256-colour table.
TPackedDib MakeDib8(int w, int h, const std::vector<std::uint8_t>& indices, int paletteShift) {
    TPackedDib d;
    d.Header.Width = w;
    d.Header.Height = h;
    d.Header.BitCount = 8;
    d.Header.SizeImage = DibRowBytes(w, 8) * h;
    d.Header.ClrUsed = 256;
    for (int i = 0; i < 256; ++i)
        d.Colors.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                            static_cast<std::uint8_t>(i + paletteShift), 0});
    d.Bits.assign(d.Header.SizeImage, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) d.Bits[y * DibRowBytes(w, 8) + x] = indices[y * w + x];
    return d;
}

// What a decoder shows: red, green, blue rows from the top.
std::vector<std::uint8_t> ExpectedRgb(const TPackedDib& d) {
    std::vector<std::uint8_t> out;
    const int w = d.Header.Width, h = d.Header.Height;
    const std::uint32_t row = DibRowBytes(w, d.Header.BitCount);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            if (d.Header.BitCount == 24) {
                const auto* p = &d.Bits[y * row + 3 * x];
                out.insert(out.end(), {p[2], p[1], p[0]});
            } else {
                const TRgbQuad& c = d.Colors[d.Bits[y * row + x]];
                out.insert(out.end(), {c.Red, c.Green, c.Blue});
            }
        }
    return out;
}

TEST(AviWriter, TrueColourFileHasTheLayoutAndDecodesToItsFrames) {
    TAviDir dir;
    auto path = dir.Path / "clip.avi";
    const int w = 5, h = 3; // rows padded from 15 to 16 bytes
    std::vector<TPackedDib> frames{MakeDib24(w, h, 0), MakeDib24(w, h, 1), MakeDib24(w, h, 2)};

    auto opened = TAviWriter::CreateVideo(path, frames[0]);
    ASSERT_EQ(opened.Result, TAviResult::Ok);
    for (const auto& f : frames) {
        EXPECT_EQ(opened.Writer->WritePaletteChange(f, AviIndexNoTime), TAviResult::Ok); // no table: nothing
        EXPECT_EQ(opened.Writer->WriteFrame(f, AviIndexKeyFrame), TAviResult::Ok);
    }
    ASSERT_EQ(opened.Writer->Close(), TAviResult::Ok);

    TFileView v(path);
    const std::uint32_t F = 40, D = 4096, frameBytes = 48;
    ASSERT_EQ(v.Bytes.size(), D + 3 * (8 + frameBytes) + 8 + 3 * 16);
    EXPECT_EQ(v.Id(0) + v.Id(8) + v.Id(12) + v.Id(20) + v.Id(24), "RIFFAVI LISThdrlavih");
    EXPECT_EQ(v.U32(4), v.Bytes.size() - 8);
    EXPECT_EQ(v.U32(16), 144 + F);
    // Main header: frame time, flags (index only), frames, streams, size.
    EXPECT_EQ(v.U32(32), 66666u);
    EXPECT_EQ(v.U32(44), AviHasIndex);
    EXPECT_EQ(v.U32(48), 3u);
    EXPECT_EQ(v.U32(56), 1u);
    EXPECT_EQ(v.U32(64), 5u);
    EXPECT_EQ(v.U32(68), 3u);
    EXPECT_EQ(v.Id(88) + v.Id(96) + v.Id(100) + v.Id(108), "LISTstrlstrhvids");
    EXPECT_EQ(v.U32(92), 68 + F);
    EXPECT_EQ(v.U32(108 + 20), 66666u);   // scale
    EXPECT_EQ(v.U32(108 + 24), 1000000u); // rate
    EXPECT_EQ(v.U32(108 + 32), 3u);       // length
    EXPECT_EQ(v.U32(108 + 36), frameBytes);
    EXPECT_EQ(v.Id(156), "strf");
    EXPECT_EQ(v.U32(160), F);
    EXPECT_EQ(v.U32(164 + 4), 5u); // biWidth of the format
    EXPECT_EQ(v.Id(164 + F), "JUNK");
    EXPECT_EQ(v.U32(168 + F), 3872u);
    EXPECT_EQ(v.Id(D - 12) + v.Id(D - 4) + v.Id(D), "LISTmovi00db");
    const std::uint32_t moviEnd = D + 3 * (8 + frameBytes);
    EXPECT_EQ(v.U32(D - 8), moviEnd - (D - 4));
    EXPECT_EQ(v.Id(moviEnd), "idx1");
    EXPECT_EQ(v.U32(moviEnd + 4), 48u);
    for (std::uint32_t i = 0; i < 3; ++i) {
        const std::size_t e = moviEnd + 8 + 16 * i;
        EXPECT_EQ(v.Id(e), "00db");
        EXPECT_EQ(v.U32(e + 4), AviIndexKeyFrame);
        EXPECT_EQ(v.U32(e + 8), D + i * (8 + frameBytes)); // absolute offset of the chunk header
        EXPECT_EQ(v.U32(e + 12), frameBytes);
    }

    if (!test::FfmpegAvailable()) GTEST_SKIP() << "ffmpeg is not installed";
    auto decoded = test::DecodeRgb24(path);
    ASSERT_TRUE(decoded);
    std::vector<std::uint8_t> expected;
    for (const auto& f : frames) {
        auto e = ExpectedRgb(f);
        expected.insert(expected.end(), e.begin(), e.end());
    }
    EXPECT_EQ(*decoded, expected);
}

TEST(AviWriter, PaletteFramesCarryTheirPaletteChangesAndDecode) {
    TAviDir dir;
    auto path = dir.Path / "palette.avi";
    const int w = 3, h = 2;
    std::vector<std::uint8_t> indices{0, 7, 255, 128, 3, 9};
    // The same indices under a changed palette must show other colours.
    std::vector<TPackedDib> frames{MakeDib8(w, h, indices, 0), MakeDib8(w, h, indices, 50)};

    auto opened = TAviWriter::CreateVideo(path, frames[0], 40000);
    ASSERT_EQ(opened.Result, TAviResult::Ok);
    for (const auto& f : frames) {
        ASSERT_EQ(opened.Writer->WritePaletteChange(f, AviIndexNoTime), TAviResult::Ok);
        ASSERT_EQ(opened.Writer->WriteFrame(f, AviIndexKeyFrame), TAviResult::Ok);
    }
    EXPECT_EQ(opened.Writer->StreamHeader(0).Length, 2u); // palette changes take no time
    ASSERT_EQ(opened.Writer->Close(), TAviResult::Ok);

    TFileView v(path);
    const std::uint32_t F = 1064, D = 4096, pc = 4 + 4 * 256, frameBytes = 8;
    EXPECT_EQ(v.U32(32), 40000u);
    EXPECT_EQ(v.U32(160), F);
    EXPECT_EQ(v.U32(168 + F), 2848u); // JUNK
    EXPECT_EQ(v.Id(D), "00pc");
    EXPECT_EQ(v.U32(D + 4), pc);
    EXPECT_EQ(v.U32(D + 8), 0u); // first entry 0, 256 entries stored as 0, flags 0
    // Entry 1 of the second palette: red 1, green 254, blue 51, flags 1.
    const std::size_t secondPc = D + 8 + pc + 8 + frameBytes;
    EXPECT_EQ(v.Id(secondPc), "00pc");
    EXPECT_EQ(v.U32(secondPc + 8 + 4 + 4), 0x0101FE33u);
    const std::size_t idx = secondPc + 8 + pc + 8 + frameBytes;
    EXPECT_EQ(v.Id(idx), "idx1");
    EXPECT_EQ(v.U32(idx + 8 + 4), AviIndexNoTime);
    EXPECT_EQ(v.Id(idx + 8 + 16), "00db");

    if (!test::FfmpegAvailable()) GTEST_SKIP() << "ffmpeg is not installed";
    auto decoded = test::DecodeRgb24(path);
    ASSERT_TRUE(decoded);
    auto expected = ExpectedRgb(frames[0]);
    auto second = ExpectedRgb(frames[1]);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(*decoded, expected);
}

TEST(AviWriter, ChunkCodesStreamsAndALongIndex) {
    TAviDir dir;
    auto path = dir.Path / "chunks.avi";
    TAviMainHeader main;
    auto opened = TAviWriter::Open(path, main);
    ASSERT_EQ(opened.Result, TAviResult::Ok);
    TAviWriter& w = *opened.Writer;
    TAviStreamHeader audio;
    audio.Type = "auds";
    EXPECT_EQ(w.AddStream(audio, std::vector<std::uint8_t>(18)), 0);
    EXPECT_EQ(w.StreamHeader(0).Scale, 1u); // no rate given: 15 per second
    EXPECT_EQ(w.StreamHeader(0).Rate, 15u);
    for (int i = 1; i < 16; ++i) EXPECT_EQ(w.AddStream(audio, {}), i);
    EXPECT_EQ(w.AddStream(audio, {}), std::nullopt); // the writer holds 16

    const std::uint8_t data[3] = {1, 2, 3};
    EXPECT_EQ(w.WriteChunk(16, data, "wb", 0), TAviResult::BadStream);
    ASSERT_EQ(w.WriteChunk(0, data, "wb", 0), TAviResult::Ok);
    ASSERT_EQ(w.WriteChunk(1, data, "\x01\x02", 0), TAviResult::Ok); // no printable code: "xx"
    for (int i = 0; i < 298; ++i) ASSERT_EQ(w.WriteChunk(0, data, "wb", 0), TAviResult::Ok);
    EXPECT_EQ(w.AddStream(audio, {}), std::nullopt); // data start already fixed
    ASSERT_EQ(w.Close(), TAviResult::Ok);

    TFileView v(path);
    // 16 streams of 18 + 15 x 0 format bytes and 512 each move the data start beyond 4096.
    const std::uint32_t D = 18 + 16 * 512;
    EXPECT_EQ(v.Id(D), "00wb");
    EXPECT_EQ(v.U32(D + 4), 3u);     // the size, not the padded size
    EXPECT_EQ(v.Id(D + 12), "10xx"); // stream 1, after the pad byte
    const std::size_t idx = D + 300 * 12;
    EXPECT_EQ(v.Id(idx), "idx1");
    EXPECT_EQ(v.U32(idx + 4), 300u * 16);
    EXPECT_EQ(v.U32(idx + 8 + 299 * 16 + 8), D + 299 * 12);
    EXPECT_EQ(v.U32(4), v.Bytes.size() - 8);
}

TEST(AviWriter, FailuresReachTheCallerAndLeaveNoFile) {
    TAviDir dir;
    auto frame = MakeDib24(4, 4, 0);

    EXPECT_EQ(TAviWriter::CreateVideo(dir.Path / "missing" / "x.avi", frame).Result, TAviResult::OpenFailed);
    TPackedDib broken = frame;
    broken.Bits.resize(10);
    EXPECT_EQ(TAviWriter::CreateVideo(dir.Path / "x.avi", broken).Result, TAviResult::NoDib);

    // Without a chunk the data start was never fixed: the headers have no room.
    auto empty = TAviWriter::CreateVideo(dir.Path / "empty.avi", frame);
    ASSERT_TRUE(empty.Writer);
    EXPECT_EQ(empty.Writer->WriteFrame(broken, AviIndexKeyFrame), TAviResult::NoDib);
    EXPECT_EQ(empty.Writer->Close(), TAviResult::FileError);
    EXPECT_FALSE(fs::exists(dir.Path / "empty.avi"));

    // A write error while closing (the file size limit here) reaches the caller, and an
    // existing file of that name is kept.
    auto path = dir.Path / "full.avi";
    std::ofstream(path) << "old";
    auto opened = TAviWriter::CreateVideo(path, frame);
    ASSERT_TRUE(opened.Writer);
    ASSERT_EQ(opened.Writer->WriteFrame(frame, AviIndexKeyFrame), TAviResult::Ok);
    TAviResult closed;
    {
        test::TFileSizeLimit limit(4096 + 8 + 48); // room for the frame, none for the index
        closed = opened.Writer->Close();
    }
    EXPECT_EQ(closed, TAviResult::FileError);
    EXPECT_EQ(TFileView(path).Bytes.size(), 3u);
    EXPECT_EQ(dir.Entries(), 1u);
}

} // namespace
} // namespace ot
