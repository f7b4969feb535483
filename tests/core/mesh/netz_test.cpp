#include "core/mesh/netz.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace ot {
namespace {

std::vector<TVektor> Positions(const TChain<TPunkt>& vertices) {
    std::vector<TVektor> out;
    for (const TPunkt& v : vertices) out.push_back(v.Position);
    return out;
}

std::vector<std::array<TVektor, 3>> Corners(const TNetz& net) {
    std::vector<std::array<TVektor, 3>> out;
    for (const TDreieck& t : net.Triangles()) out.push_back({t.Position(0), t.Position(1), t.Position(2)});
    return out;
}

bool Near(const TVektor& p, const TVektor& q) {
    return std::fabs(p.a - q.a) <= 1e-5 && std::fabs(p.b - q.b) <= 1e-5 && std::fabs(p.c - q.c) <= 1e-5;
}

// The plain vertex search: walk from the head, a later match replaces an earlier one,
// the walk ends once every corner has a vertex.
std::array<const TPunkt*, 3> WalkFind(const TNetz& net, const std::array<TVektor, 3>& p) {
    std::array<const TPunkt*, 3> found{};
    for (const TPunkt& v : net.Vertices()) {
        for (int i = 0; i < 3; ++i)
            if (Near(v.Position, p[static_cast<std::size_t>(i)])) found[static_cast<std::size_t>(i)] = &v;
        if (found[0] && found[1] && found[2]) break;
    }
    return found;
}

TEST(Netz, AddTriangleRefusesCoincidentAndCollinearCorners) {
    struct TCase {
        TVektor p1, p2, p3;
        bool added;
    } cases[] = {
        {{0, 0, 0}, {0, 1, 0}, {0.00001, 0.00001, 0.00001}, false}, // first and third coincide
        {{0, 0, 0}, {0, 1, 0}, {0.00002, 0, 0}, true},
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, false},        // collinear
        {{0, 0, 0}, {1, 0, 0}, {-3, 0.00001, 0}, false}, // nearly collinear, backwards
        {{0, 0, 0}, {0.001, 0, 0}, {0.002, 0, 0}, true}, // edge product below 1e-5: cosine 0
    };
    for (const auto& c : cases) {
        TNetz net;
        net.ClearChanged();
        EXPECT_EQ(net.AddTriangle(c.p1, c.p2, c.p3, true), c.added);
        EXPECT_EQ(net.Triangles().Size(), c.added ? 1u : 0u);
        EXPECT_EQ(net.Vertices().Size(), c.added ? 3u : 0u);
        EXPECT_EQ(net.IsChanged(), c.added);
    }
}

TEST(Netz, ListOrderAndSharing) {
    const TVektor a{0, 0, 0}, b{1, 0, 0}, c{0, 1, 0}, d{5, 0, 0}, e{6, 0, 0}, f{5, 1, 0};
    TNetz net;
    ASSERT_TRUE(net.AddTriangle(a, b, c, false));
    ASSERT_TRUE(net.AddTriangle(d, e, f, false));
    EXPECT_EQ(Positions(net.Vertices()), (std::vector<TVektor>{f, e, d, c, b, a}));
    EXPECT_EQ(Corners(net), (std::vector<std::array<TVektor, 3>>{{d, e, f}, {a, b, c}}));

    // The same triangle again with sharing: no new vertex, a second triangle.
    ASSERT_TRUE(net.AddTriangle(a, b, c, true));
    EXPECT_EQ(net.Vertices().Size(), 6u);
    EXPECT_EQ(net.Triangles().Size(), 3u);
    const TDreieck& t = *net.Triangles().First();
    EXPECT_EQ(t.Corner(0), net.Vertices().Last());
    // A shared and a new corner: the new vertex goes to the head.
    ASSERT_TRUE(net.AddTriangle(a, b, {0, 0, 3}, true));
    EXPECT_EQ(net.Vertices().Size(), 7u);
    EXPECT_EQ(net.Vertices().First()->Position, TVektor(0, 0, 3));
}

// The hashed vertex search must find exactly the vertex of the plain walk, also with
// several coinciding vertices per corner, after edits of the list and for odd coordinates.
TEST(Netz, SharingFindsTheVertexOfTheListWalk) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> cell(0, 5);
    std::uniform_real_distribution<double> jitter(-0.6e-5, 0.6e-5);
    auto point = [&] {
        return TVektor(cell(rng) * 1e-4 + jitter(rng), cell(rng) * 0.5 + jitter(rng),
                       1e6 + cell(rng) + jitter(rng));
    };
    TNetz net;
    int checked = 0;
    for (int round = 0; round < 3000; ++round) {
        std::array<TVektor, 3> p{point(), point(), point()};
        if (round % 500 == 250) {
            // Reorder the list behind the index's back through the editing access.
            SortVertexChain(net.EditVertices(), {TSortDirection::Descending, TSortCompare::ByValue});
        }
        const bool share = round % 7 != 0;
        auto expected = WalkFind(net, p);
        const std::size_t before = net.Vertices().Size();
        if (!net.AddTriangle(p[0], p[1], p[2], share)) continue;
        const TDreieck& t = *net.Triangles().First();
        std::size_t created = 0;
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (share && expected[k]) {
                EXPECT_EQ(t.Corner(i), expected[k]) << round << " corner " << i;
            } else {
                EXPECT_EQ(t.Corner(i)->Position, p[k]);
                ++created;
            }
        }
        EXPECT_EQ(net.Vertices().Size(), before + created);
        ++checked;
    }
    EXPECT_GT(checked, 1000);
    EXPECT_GT(net.Triangles().Size(), net.Vertices().Size() / 3 + 100); // sharing happened

    // Far coordinates and non-finite ones share nothing wrongly.
    TNetz far;
    const double big = 1e15;
    ASSERT_TRUE(far.AddTriangle({big, 0, 0}, {big, 1, 0}, {big, 0, 1}, true));
    ASSERT_TRUE(far.AddTriangle({big, 0, 0}, {big, 1, 0}, {big, 0, 2}, true));
    EXPECT_EQ(far.Vertices().Size(), 4u);
    const double nan = std::nan("");
    far.AddTriangle({nan, 0, 0}, {0, 1, 0}, {0, 0, 1}, true);
    far.AddTriangle({nan, 0, 0}, {0, 1, 0}, {0, 0, 1}, true);
    EXPECT_EQ(far.Vertices().Size(), 8u); // the NaN corner never coincides, the others do
}

TEST(Netz, CompositeOperationsStopAtTheFirstRefusal) {
    TNetz quad;
    EXPECT_FALSE(quad.AddQuad({0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}, true));
    EXPECT_EQ(quad.Triangles().Size(), 0u);
    TNetz second; // (p2, p3, p4) collinear: only the first half is added
    EXPECT_FALSE(second.AddQuad({0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, true));
    EXPECT_EQ(second.Triangles().Size(), 1u);

    TNetz fan;
    EXPECT_TRUE(
        fan.AddPentagon({1, 0, 0}, {0.3, 0.95, 0}, {-0.8, 0.6, 0}, {-0.8, -0.6, 0}, {0.3, -0.95, 0}, true));
    EXPECT_EQ(fan.Triangles().Size(), 5u);
    EXPECT_EQ(fan.Vertices().Size(), 6u);
    EXPECT_NEAR(fan.Triangles().Last()->Position(0).a, 0, 1e-12); // centre first, first triangle last

    struct TCase {
        TVektor a, b;
        bool tests, ok;
        std::size_t triangles, vertices;
    } boxes[] = {
        {{0, 0, 0}, {1, 2, 3}, true, true, 12, 8},
        {{1, 0, 0}, {1, 2, 3}, true, false, 0, 0}, // same x: the top face is a line
        {{0, 0, 3}, {1, 2, 3}, true, false, 2, 4}, // same z: top added, then x max fails
        {{1, 0, 0}, {1, 2, 3}, false, true, 12, 8},
    };
    for (const auto& c : boxes) {
        TNetz net;
        net.ClearChanged();
        EXPECT_EQ(net.AddBox(c.a, c.b, c.tests), c.ok);
        EXPECT_EQ(net.Triangles().Size(), c.triangles);
        EXPECT_EQ(net.Vertices().Size(), c.vertices);
        EXPECT_EQ(net.IsChanged(), c.tests && c.triangles > 0);
    }
}

TEST(Netz, UntestedBoxLayoutAndOutwardWinding) {
    TNetz net;
    net.AddTriangle({5, 5, 5}, {6, 5, 5}, {5, 6, 5}, false);
    ASSERT_TRUE(net.AddBox({1, 2, 3}, {0, 0, 0}, false));
    std::vector<TVektor> v = Positions(net.Vertices());
    ASSERT_EQ(v.size(), 11u);
    EXPECT_EQ(v[0], TVektor(0, 0, 3)); // C0 (xmin, ymin, zmax) first
    EXPECT_EQ(v[6], TVektor(1, 2, 0)); // C6
    EXPECT_EQ(v[8], TVektor(5, 6, 5)); // the old list follows
    ASSERT_EQ(net.Triangles().Size(), 13u);
    const TVektor centre{0.5, 1, 1.5};
    int i = 0;
    for (const TDreieck& t : net.Triangles()) {
        if (i++ == 12) break;
        TVektor n = CrossProduct(t.Position(1) - t.Position(0), t.Position(2) - t.Position(0));
        EXPECT_GT(Dot(n, t.Position(0) - centre), 0) << i;
    }
    EXPECT_EQ(net.Triangles().First()->Corner(0), net.Vertices().First()); // (V0, V1, V2)

    TNetz tested;
    ASSERT_TRUE(tested.AddBox({0, 0, 0}, {1, 2, 3}, true));
    for (const TDreieck& t : tested.Triangles()) {
        TVektor n = CrossProduct(t.Position(1) - t.Position(0), t.Position(2) - t.Position(0));
        EXPECT_GT(Dot(n, t.Position(0) - centre), 0);
    }
}

TEST(Netz, RotationSweep) {
    // A line from the axis outwards and up, swept about z: the corners on the axis are shared
    // and the triangles that collapse there are refused.
    const std::vector<TVektor> line{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    TNetz net;
    ASSERT_TRUE(net.AddRotationSweep(line, {0, 1, 0}, 4, 0, TSweepAxis::Z));
    // 4 steps x 2 segments x 2 triangles, minus one collapsed triangle per step at the axis.
    EXPECT_EQ(net.Triangles().Size(), 4u * 2 * 2 - 4);
    EXPECT_EQ(net.Vertices().Size(), 1u + 4 + 4);
    net.UpdateBoundingBox();
    EXPECT_NEAR(net.BoxMin.a, -1, 1e-12);
    EXPECT_NEAR(net.BoxMax.b, 1, 1e-12);
    EXPECT_NEAR(net.BoxMax.c, 1, 1e-12);

    // The reference decides the winding; either way the wall's triangles face one side.
    TNetz other;
    ASSERT_TRUE(other.AddRotationSweep(line, {0, -1, 0}, 4, 0, TSweepAxis::Z));
    auto wall = [](const TNetz& n) {
        for (const TDreieck& t : n.Triangles())
            if (t.Position(0).c + t.Position(1).c + t.Position(2).c > 0.5) {
                TVektor nn = CrossProduct(t.Position(1) - t.Position(0), t.Position(2) - t.Position(0));
                TVektor mid = (t.Position(0) + t.Position(1) + t.Position(2)) / 3.0;
                return Dot(nn, TVektor(mid.a, mid.b, 0)) > 0;
            }
        return false;
    };
    EXPECT_NE(wall(net), wall(other));

    TNetz none;
    EXPECT_FALSE(none.AddRotationSweep(line, {0, 1, 0}, 0, 0, TSweepAxis::Z));
    EXPECT_FALSE(none.AddRotationSweep(std::span(line).first(1), {0, 1, 0}, 4, 0, TSweepAxis::Z));
    EXPECT_TRUE(none.Triangles().Empty());
}

TEST(Netz, MinXCornerFirstKeepsWinding) {
    TNetz net;
    const TVektor p[3] = {{2, 0, 0}, {0, 1, 0}, {1, 0, 1}};
    for (int first = 0; first < 3; ++first)
        net.AddTriangle(p[first], p[(first + 1) % 3], p[(first + 2) % 3], true);
    net.PutMinXCornerFirst();
    for (const TDreieck& t : net.Triangles()) {
        EXPECT_EQ(t.Position(0), p[1]);
        EXPECT_EQ(t.Position(1), p[2]);
        EXPECT_EQ(t.Position(2), p[0]);
    }
}

TEST(Netz, BoundingBoxesPlainAndInAFrame) {
    TNetz net;
    net.UpdateBoundingBox();
    EXPECT_EQ(net.BoxMin, TVektor());
    EXPECT_EQ(net.BoxState, TBoxState::Plain);

    net.EditVertices().EmplaceBack(TVektor(9, 9, 9)); // a vertex no triangle uses counts not
    net.SetChanged();
    net.UpdateBoundingBox();
    EXPECT_EQ(net.BoxMax, TVektor());

    net.AddTriangle({1, 2, 3}, {4, -1, 3}, {2, 2, 7}, true);
    net.UpdateBoundingBox();
    EXPECT_EQ(net.BoxMin, TVektor(1, -1, 3));
    EXPECT_EQ(net.BoxMax, TVektor(4, 2, 7));
    EXPECT_FALSE(net.IsChanged());

    TRechtsKoordSystem frame;
    frame.Origin = {1, 0, 0};
    net.UpdateTransformedBoundingBox(frame);
    EXPECT_EQ(net.BoxState, TBoxState::Transformed);
    EXPECT_EQ(net.BoxMin, TVektor(0, -1, 3));
    EXPECT_EQ(net.Frame.Origin, TVektor(1, 0, 0));
    net.UpdateBoundingBox(); // the other kind was asked for: recomputed without a change
    EXPECT_EQ(net.BoxMin, TVektor(1, -1, 3));
    net.UpdateTransformedBoundingBox(frame);
    EXPECT_EQ(net.BoxMin, TVektor(0, -1, 3));
}

TEST(Netz, CloneCopiesInOrderWithItsOwnVertices) {
    TNetz net;
    net.AddBox({0, 0, 0}, {1, 1, 1}, true);
    net.EditVertices().EmplaceBack(TVektor(7, 7, 7))->Normal = {0, 0, 1};
    auto copy = net.Clone();
    EXPECT_EQ(Positions(copy->Vertices()), Positions(net.Vertices()));
    EXPECT_EQ(Corners(*copy), Corners(net));
    EXPECT_EQ(copy->Vertices().Last()->Normal, TVektor(0, 0, 1));
    for (const TDreieck& t : copy->Triangles())
        for (int i = 0; i < 3; ++i) {
            bool own = false;
            for (const TPunkt& v : copy->Vertices()) own = own || &v == t.Corner(i);
            EXPECT_TRUE(own);
        }
}

TEST(Netz, SortTrianglesKeepsMissingParameters) {
    TNetz net;
    net.AddTriangle({0, 0, 1}, {1, 0, 1}, {0, 1, 1}, false);
    net.AddTriangle({0, 0, 5}, {1, 0, 5}, {0, 1, 5}, false);
    const TVektor eye{0, 0, 0}, dir{0, 0, 1};
    net.SortTriangles(TTriangleSortMode::ByDepth, &eye, &dir);
    EXPECT_EQ(net.Triangles().First()->Position(0).c, 5);
    net.SortTriangles(TTriangleSortMode::ByZ, nullptr, nullptr);
    EXPECT_EQ(net.Triangles().First()->Position(0).c, 1);
    EXPECT_EQ(SortParameters().ViewDirection, dir);
    SortParameters() = {};
}

} // namespace
} // namespace ot
