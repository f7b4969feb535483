// The fractal mountain: its random heights, the cut at the sea level, the three nets by height,
// the winding, and heights that saturate instead of wrapping.

#include "designer/generators/mountain/gebirge.h"

#include "core/base/random_generator.h"
#include "core/mesh/netz_koerper.h"
#include "designer/generators/mountain/hoehen_feld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ot {
namespace {

// The tests go by the position in this list: 0 is the sea, 1 the land below the snow line, 2 the
// snow. The pointers belong to the body passed in, so the list must be fetched again for another
// body.
std::vector<const TNetz*> NetsOf(const TNetzKoerper& body) {
    std::vector<const TNetz*> nets;
    for (const TNetz& n : body.Nets) nets.push_back(&n);
    return nets;
}

std::size_t Triangles(const TNetz& net) { return net.Triangles().Size(); }

TGebirgsParameter With(int n, double steepness = 5.0) {
    TGebirgsParameter p;
    p.Subdivisions = n;
    p.Steepness = steepness;
    return p;
}

TEST(RandomGenerator, SeedGivesTheKnownSequenceAndOnlyItsLow16BitsCount) {
    TRandomGenerator r(42);
    EXPECT_EQ(r.Next(), 14544);
    EXPECT_EQ(r.Next(), 24056);
    EXPECT_EQ(r.Next(), 29925);
    EXPECT_EQ(r.Next(), 21512);
    // The two seeds differ only above the low 16 bits, so the sequences must be equal.
    TRandomGenerator a(42 + 0x10000), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next());
    TRandomGenerator c(7);
    for (int i = 0; i < 1000; ++i) {
        const int v = c.Below(16);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 16);
    }
}

TEST(Gebirge, StartNumber42GivesTheKnownCornersAndTheSameLandscapeTwice) {
    for (int n : {1, 3, 6}) {
        TGebirge g(With(n));
        const int s = g.GridSize();
        ASSERT_EQ(s, 1 << n);
        THoehenFeld h = g.HeightField();
        // The corners match the first four numbers of the sequence for seed 42, scaled to 0 to 15:
        // 14544 * 16 / 32768 gives 7, 24056 gives 11, 29925 gives 14 and 21512 gives 10. They are
        // the same for each grid size.
        EXPECT_EQ(h.At(0, 0), 7);
        EXPECT_EQ(h.At(0, s), 11);
        EXPECT_EQ(h.At(s, 0), 14);
        EXPECT_EQ(h.At(s, s), 10);
        // A second call on the same object must start the random sequence afresh instead of
        // carrying on where the first one ended.
        THoehenFeld again = g.HeightField();
        for (int i = 0; i <= s; ++i)
            for (int j = 0; j <= s; ++j) ASSERT_EQ(h.At(i, j), again.At(i, j));
    }
    TGebirgsParameter other = With(5);
    other.StartNumber = 43;
    THoehenFeld a = TGebirge(With(5)).HeightField(), b = TGebirge(other).HeightField();
    int differing = 0;
    for (int i = 0; i <= 32; ++i)
        for (int j = 0; j <= 32; ++j) differing += a.At(i, j) != b.At(i, j);
    // Out of 33 * 33 = 1089 points some may agree by chance, so the test asks for more than 100
    // differences and not for all.
    EXPECT_GT(differing, 100);
}

TEST(Gebirge, GridLayoutTriangleCountAndUpwardWinding) {
    auto body = TGebirge(With(1)).Generate(false);
    ASSERT_TRUE(body);
    auto nets = NetsOf(*body);
    ASSERT_EQ(nets.size(), 3u);
    std::size_t total = 0;
    for (const TNetz* n : nets) total += Triangles(*n);
    // One subdivision gives 2 x 2 cells with two triangles each.
    EXPECT_EQ(total, 8u);
    // Grid points 4 units apart, rows towards -z.
    TVektor min, max;
    body->GetBoundingBox(min, max);
    EXPECT_DOUBLE_EQ(min.a, 0.0);
    EXPECT_DOUBLE_EQ(max.a, 8.0);
    EXPECT_DOUBLE_EQ(min.c, -8.0);
    EXPECT_DOUBLE_EQ(max.c, 0.0);

    auto big = TGebirge(With(6)).Generate(true);
    // The face normals have to be computed before the loop reads them.
    big->ComputeFaceNormals();
    std::size_t bigTotal = 0;
    for (const TNetz& n : big->Nets) {
        bigTotal += Triangles(n);
        for (const TDreieck& t : n.Triangles()) ASSERT_GT(t.FaceNormal.b, 0.0) << "every face looks up";
    }
    EXPECT_EQ(bigTotal, 8192u);
}

TEST(Gebirge, VertexSharingOnlyForTheFinalBody) {
    auto preview = TGebirge(With(4)).Generate(false);
    auto final = TGebirge(With(4)).Generate(true);
    std::size_t previewVertices = 0, finalVertices = 0, triangles = 0;
    for (const TNetz& n : preview->Nets) previewVertices += n.Vertices().Size(), triangles += Triangles(n);
    for (const TNetz& n : final->Nets) finalVertices += n.Vertices().Size();
    // In the preview each triangle brings its own three vertices: 512 triangles, 1536 vertices.
    EXPECT_EQ(previewVertices, 3 * triangles);
    EXPECT_LT(finalVertices, previewVertices / 3);
    // The 17 x 17 grid points are the lower limit. The sum can exceed it, because a point on the
    // line between two nets may occur in both.
    EXPECT_GE(finalVertices, 17u * 17u);
}

TEST(Gebirge, NetsBySeaLevelAndSnowLineWithTheirMaterials) {
    TGebirgsParameter p = With(4);
    p.SeaLevel = 127; // above every height
    auto flooded = TGebirge(p).Generate(false);
    auto nets = NetsOf(*flooded);
    EXPECT_EQ(Triangles(*nets[0]), 512u);
    EXPECT_EQ(Triangles(*nets[1]) + Triangles(*nets[2]), 0u);
    for (const TNetz& n : flooded->Nets)
        for (const TPunkt& v : n.Vertices()) ASSERT_EQ(v.Position.b, 127.0);

    p.SeaLevel = 0;
    p.SnowLine = 0; // at the sea level: every triangle that is not sea is snow
    auto snowy = TGebirge(p).Generate(false);
    nets = NetsOf(*snowy);
    EXPECT_EQ(Triangles(*nets[1]), 0u);
    EXPECT_GT(Triangles(*nets[2]), 0u);
    EXPECT_EQ(Triangles(*nets[0]) + Triangles(*nets[2]), 512u);

    // The usual values give all three kinds.
    auto usual = TGebirge(With(5)).Generate(false);
    nets = NetsOf(*usual);
    for (const TNetz* n : nets) EXPECT_GT(Triangles(*n), 0u);
    for (const TDreieck& t : nets[0]->Triangles())
        for (int k = 0; k < 3; ++k) ASSERT_EQ(t.Position(k).b, 0.0);
    for (const TDreieck& t : nets[2]->Triangles())
        for (int k = 0; k < 3; ++k) ASSERT_GE(t.Position(k).b, 30.0);

    EXPECT_EQ(nets[0]->Material.Shading, TShading::Gouraud);
    EXPECT_EQ(nets[0]->Material.Component(TMaterial::Diffuse).Color, (TVektor{0, 0, 0.8}));
    EXPECT_EQ(nets[1]->Material.Shading, TShading::Phong);
    EXPECT_EQ(nets[1]->Material.Component(TMaterial::OwnColor).Color, (TVektor{0.3, 0.3, 0.3}));
    EXPECT_EQ(nets[2]->Material.Component(TMaterial::Diffuse).Color, (TVektor{1, 1, 1}));
    EXPECT_EQ(nets[2]->Material.Component(TMaterial::Specular).Color, (TVektor{0.5, 0.5, 0.5}));
}

TEST(Gebirge, NearlyFlatIsInterpolatedFromTheCorners) {
    // With next to no displacement the heights stay within the range of the corner values, 0 to
    // 15. The steepness is tiny and not 0, a value the dialog refuses.
    THoehenFeld h = TGebirge(With(5, 1e-9)).HeightField();
    for (int i = 0; i <= 32; ++i)
        for (int j = 0; j <= 32; ++j) {
            ASSERT_GE(h.At(i, j), 0);
            ASSERT_LE(h.At(i, j), 15);
        }
}

TEST(Gebirge, SteepHeightsSaturateInsteadOfWrapping) {
    // With distribution 0 every displacement is upward, so no height may come out negative.
    TGebirgsParameter p = With(6, 5000.0);
    p.Distribution = 0.0;
    THoehenFeld h = TGebirge(p).HeightField();
    int saturated = 0;
    for (int i = 0; i <= 64; ++i)
        for (int j = 0; j <= 64; ++j) {
            // An upward overflow that wrapped in 16 bits would show up here as a negative height.
            ASSERT_GE(h.At(i, j), 0) << i << "," << j;
            saturated += h.At(i, j) == 32767;
        }
    // At least one point must hit the limit 32767, or the test would not have tried saturation at
    // all.
    EXPECT_GT(saturated, 0);
    p.Distribution = 1.0; // all downward: never above the corners, never below the lowest height
    h = TGebirge(p).HeightField();
    // A downward overflow that wrapped would come out large and positive and break this bound.
    for (int i = 0; i <= 64; ++i)
        for (int j = 0; j <= 64; ++j) ASSERT_LE(h.At(i, j), 15);
}

TEST(HoehenFeld, AccessStaysWithinTheGrid) {
    THoehenFeld h(2, 2);
    // Indices are clamped on each axis: row 5 becomes 2 and column -3 becomes 0, so the write
    // lands in (2, 0).
    h.At(5, -3) = 9;
    EXPECT_EQ(h.At(2, 0), 9);
    // The last valid row index, not the number of rows, which is 3 here.
    EXPECT_EQ(h.MaxRow(), 2);
}

} // namespace
} // namespace ot
