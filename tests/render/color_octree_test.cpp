/*
 * Tests colour reduction from single bits up to whole files. Colours enter a TColorOctree through
 * AddColor or from a BMP file given to the constructor. FillPalette then turns the leaves into
 * palette entries, and Lookup gives the index of the leaf a colour falls into, so the tests that
 * add colours themselves keep to this order. Up to 255 colours stay exact; beyond that, leaves are
 * merged and stand for mean colours. The file test compares the reduced 8-bit copy with the tree
 * and with what ffmpeg decodes.
 */
#include "ffmpeg_decode.h"
#include "render/color_octree.h"
#include "test_files.h"

#include "core/image/bmp_file.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace ot {
namespace {

using TRgbTuple = std::tuple<int, int, int>;

TRgbTuple Entry(const TColorOctree& tree, int index) {
    const TColorTriple& c = tree.GetPalette()[index];
    return {static_cast<int>(c.R), static_cast<int>(c.G), static_cast<int>(c.B)};
}

TEST(ColorOctree, ChildIndexTakesOneBitOfEachComponentPerLevel) {
    // Red 0x10 and 0x90 differ only in the top bit: the root separates them.
    EXPECT_EQ(ColorChildIndex(0x10, 0, 0, 0), 0);
    // Level 0 reads bit 7 and level 7 reads bit 0, with red weighing 4, green 2 and blue 1. So
    // 0x10 gives 4 at level 3, where bit 4 is read, and (0, 1, 1) gives 2 + 1 = 3 at level 7.
    EXPECT_EQ(ColorChildIndex(0x90, 0, 0, 0), 4);
    EXPECT_EQ(ColorChildIndex(0x10, 0, 0, 3), 4);
    EXPECT_EQ(ColorChildIndex(0, 1, 1, 7), 3);
    EXPECT_EQ(ColorChildIndex(0xFF, 0xFF, 0xFF, 5), 7);
}

TEST(ColorOctree, UpTo255ColoursAreKeptExactly) {
    TColorOctree tree;
    std::set<TRgbTuple> colours;
    for (int i = 0; i < 255; ++i) {
        auto c = TRgbTuple{(i * 37) % 256, (i * 101) % 256, 255 - i};
        colours.insert(c);
        // Each colour goes in one to three times, so the exact colour comes back only if a leaf
        // divides its sums by its own count.
        for (int n = 0; n <= i % 3; ++n) tree.AddColor(std::get<0>(c), std::get<1>(c), std::get<2>(c));
    }
    ASSERT_EQ(colours.size(), 255u);
    EXPECT_EQ(tree.GetLeafCount(), 255);
    EXPECT_EQ(tree.GetLeafLevel(), 8);
    ASSERT_EQ(tree.FillPalette(), 255);
    std::set<int> used;
    for (const auto& [r, g, b] : colours) {
        int index = tree.Lookup(r, g, b);
        used.insert(index);
        EXPECT_EQ(Entry(tree, index), (TRgbTuple{r, g, b}));
    }
    EXPECT_EQ(used.size(), 255u);
}

TEST(ColorOctree, OneColourGivesOneLeafAndBlackAfterIt) {
    TColorOctree tree;
    EXPECT_TRUE(tree.Empty());
    for (int i = 0; i < 10; ++i) tree.AddColor(12, 200, 99);
    EXPECT_EQ(tree.FillPalette(), 1);
    EXPECT_EQ(Entry(tree, 0), (TRgbTuple{12, 200, 99}));
    EXPECT_EQ(Entry(tree, 1), (TRgbTuple{0, 0, 0}));
    EXPECT_EQ(tree.Lookup(12, 200, 99), 0);
}

TEST(ColorOctree, The256thColourReducesTheNewestDeepestNodeAndMeansRoundHalfUp) {
    TColorOctree tree;
    // 254 greens and one red fill the tree to 255 leaves without a merge.
    for (int g = 1; g <= 254; ++g) tree.AddColor(0, g, 0);
    tree.AddColor(10, 0, 0);
    EXPECT_EQ(tree.GetLeafCount(), 255);
    // Red 11 shares its level-7 parent with red 10, the newest inner node of that level: the
    // 256th leaf is merged back at once, and the mean 10.5 becomes 11.
    tree.AddColor(11, 0, 0);
    EXPECT_EQ(tree.GetLeafCount(), 255);
    EXPECT_EQ(tree.GetLeafLevel(), 8);
    tree.FillPalette();
    EXPECT_EQ(tree.Lookup(10, 0, 0), tree.Lookup(11, 0, 0));
    EXPECT_EQ(Entry(tree, tree.Lookup(10, 0, 0)), (TRgbTuple{11, 0, 0}));
    EXPECT_EQ(Entry(tree, tree.Lookup(0, 77, 0)), (TRgbTuple{0, 77, 0}));
}

TEST(ColorOctree, ManyColoursStayBelowTheLimitAndMapToNearColours) {
    TColorOctree tree;
    // This adds 52 * 52 * 16 = 43264 distinct colours. The check below uses multiples of 5 for red
    // and green and 34 = 2 * 17 for blue, so each colour it looks up was also added.
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 17) tree.AddColor(r, g, b);
    EXPECT_LT(tree.GetLeafCount(), TColorOctree::LeafLimit);
    EXPECT_LT(tree.GetLeafLevel(), 8);
    const int leaves = tree.FillPalette();
    EXPECT_EQ(leaves, tree.GetLeafCount());
    // A leaf at level L holds colours that agree in their top L bits.
    const int spread = 256 >> tree.GetLeafLevel();
    for (int r = 0; r < 256; r += 35)
        for (int g = 0; g < 256; g += 40) {
            auto [pr, pg, pb] = Entry(tree, tree.Lookup(r, g, 34));
            // A leaf one level nearer the root spans 2 * spread per component, and a mean lies
            // within the range of its leaf, hence this bound.
            EXPECT_LT(std::abs(pr - r), 2 * spread);
            EXPECT_LT(std::abs(pg - g), 2 * spread);
            EXPECT_LT(std::abs(pb - 34), 2 * spread);
        }
}

TEST(ColorOctree, ReducesABmpFileToAnEightBitFileThatOthersOpen) {
    test::TTestDir dir;
    const auto source = dir.Path / "tmp00001.bmp";
    const auto target = dir.Path / "bild.bmp";
    const int w = 21, h = 20; // 420 colours, more than a palette holds
    {
        auto bmp = TBmpFile::Create(source, w, h, 24);
        ASSERT_TRUE(bmp);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                bmp->SetPixel24(
                    x, y, TRgb{static_cast<std::uint8_t>(12 * x), static_cast<std::uint8_t>(13 * y), 77});
        ASSERT_TRUE(bmp->Save());
    }
    std::vector<std::string> texts;
    TColorOctree tree(source, [&](const std::string& t) { texts.push_back(t); });
    ASSERT_FALSE(tree.Empty());
    ASSERT_TRUE(tree.WriteReduced(source, target));
    ASSERT_GE(texts.size(), 4u + 2 * h);
    EXPECT_EQ(texts[0], "Lade Bitmap");
    EXPECT_EQ(texts[1], "Generiere RGBOctree");
    EXPECT_EQ(texts[2], "Generiere RGBOctree: 0%");
    // One text per row from index 2 on, so the last of 20 rows stands at index 21 with 19 * 100 /
    // 20 = 95.
    EXPECT_EQ(texts[1 + h], "Generiere RGBOctree: 95%"); // the last row shows less than 100
    EXPECT_EQ(texts[2 + h], "Generiere reduzierte Bitmap");
    EXPECT_EQ(texts[3 + h], "Erstelle Palette der reduzierten Bitmap");

    auto reduced = TBmpFile::Open(target);
    ASSERT_TRUE(reduced);
    ASSERT_EQ(reduced->GetBitsPerPixel(), 8);
    const int leaves = tree.GetLeafCount();
    // The leaves take entries 0 to leaves - 1, so this is the first unused entry, and it must be
    // black.
    EXPECT_EQ(reduced->GetPaletteEntry(leaves), (TRgb{0, 0, 0}));
    // What another program shows: every pixel in its leaf's mean colour, close to the original.
    std::vector<std::uint8_t> expected;
    // Runs from the highest y down, since y = 0 is the bottom row and the decoder gives the top
    // row first.
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const auto index = reduced->GetPixel8(x, y);
            // Tests for presence, not value, so palette index 0 passes too.
            ASSERT_TRUE(index);
            EXPECT_EQ(*index, tree.Lookup(12 * x, 13 * y, 77));
            auto c = reduced->GetPaletteEntry(*index);
            EXPECT_LT(std::abs(c->r - 12 * x) + std::abs(c->g - 13 * y) + std::abs(c->b - 77), 48);
            expected.insert(expected.end(), {c->r, c->g, c->b});
        }
    if (!test::FfmpegAvailable()) GTEST_SKIP() << "ffmpeg is not installed";
    auto decoded = test::DecodeRgb24(target);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, expected);
}

TEST(ColorOctree, FilesThatCannotBeReadOrWrittenFail) {
    test::TTestDir dir;
    TColorOctree missing(dir.Path / "missing.bmp");
    EXPECT_TRUE(missing.Empty());
    EXPECT_FALSE(missing.WriteReduced(dir.Path / "missing.bmp", dir.Path / "out.bmp"));

    const auto source = dir.Path / "src.bmp";
    ASSERT_TRUE(TBmpFile::Create(source, 4, 4, 24));
    TColorOctree tree(source);
    EXPECT_FALSE(tree.WriteReduced(source, dir.Path / "no" / "out.bmp"));
    EXPECT_FALSE(tree.WriteReduced(dir.Path / "gone.bmp", dir.Path / "out.bmp"));
    // Just src.bmp remains: none of the three refused calls may leave an output file.
    EXPECT_EQ(dir.Entries(), 1u);
}

} // namespace
} // namespace ot
