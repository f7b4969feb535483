#include "core/mesh/netz_koerper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

namespace ot {
namespace {

// Adds a triangle over the given vertices of the net (by position in the list, 0-based).
void Link(TNetz& net, int i, int j, int k) {
    std::vector<TPunkt*> v;
    for (TPunkt& p : net.EditVertices()) v.push_back(&p);
    net.EditTriangles().EmplaceBack(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(j)],
                                    v[static_cast<std::size_t>(k)]);
}

TNetz& NetWith(TNetzKoerper& body, const std::vector<TVektor>& positions) {
    TNetz* net = body.AppendNets(std::make_unique<TNetz>());
    for (const TVektor& p : positions) net->EditVertices().EmplaceBack(p);
    return *net;
}

TEST(NetzKoerperRepair, MergesAndRemovesCollapsedTriangles) {
    TNetzKoerper body;
    TNetz& net = NetWith(body, {{0, 0, 0}, {0.000005, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    Link(net, 0, 2, 3);
    Link(net, 1, 2, 0); // uses both merged vertices: collapses
    Link(net, 1, 3, 4);
    body.CheckConsistency();
    EXPECT_EQ(net.Vertices().Size(), 4u);
    ASSERT_EQ(net.Triangles().Size(), 2u);
    for (const TDreieck& t : net.Triangles())
        for (int i = 0; i < 3; ++i) {
            bool listed = false;
            for (const TPunkt& v : net.Vertices()) listed = listed || &v == t.Corner(i);
            EXPECT_TRUE(listed);
        }
    EXPECT_TRUE(body.IsChanged());

    // An x that is not a number leaves the sorted list out of order; the repair still leaves
    // every corner on a vertex of the net.
    TNetzKoerper odd;
    TNetz& mixed = NetWith(odd, {{1, 0, 0}, {std::nan(""), 0, 0}, {1.000001, 0, 0}, {0, 1, 0}, {1, 1, 1}});
    Link(mixed, 0, 3, 4);
    Link(mixed, 2, 4, 3);
    Link(mixed, 1, 3, 4);
    odd.CheckConsistency();
    for (const TDreieck& t : mixed.Triangles())
        for (int i = 0; i < 3; ++i) {
            bool listed = false;
            for (const TPunkt& v : mixed.Vertices()) listed = listed || &v == t.Corner(i);
            EXPECT_TRUE(listed);
        }

    // The band is measured from the surviving vertex: 0.3 merges into 0, 0.6 stays.
    TNetzKoerper chain;
    TNetz& row = NetWith(chain, {{0.6, 0, 0}, {0, 0, 0}, {0.3, 0, 0}});
    chain.Simplify(0.5);
    ASSERT_EQ(row.Vertices().Size(), 2u);
    EXPECT_EQ(row.Vertices().First()->Position.a, 0);
    EXPECT_EQ(row.Vertices().Last()->Position.a, 0.6);
}

TEST(NetzKoerperRepair, RepeatedAndCollinearTriangles) {
    TNetzKoerper body;
    TNetz& net = NetWith(body, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    Link(net, 0, 1, 2);
    Link(net, 2, 0, 1); // the same vertices next to each other: one goes
    Link(net, 0, 1, 3);
    Link(net, 1, 2, 0); // the same as the first, but not its neighbour: stays
    body.CheckConsistency();
    EXPECT_EQ(net.Triangles().Size(), 3u);

    TNetzKoerper flat;
    TNetz& line = NetWith(flat, {{0, 0, 0}, {1, 0, 0}, {2, 0.000001, 0}, {0, 1, 0}, {9, 9, 9}});
    Link(line, 0, 1, 2); // collinear: removed with the vertex no other triangle uses
    Link(line, 0, 1, 3);
    flat.CheckConsistency();
    EXPECT_EQ(line.Triangles().Size(), 1u);
    std::vector<TVektor> left;
    for (const TPunkt& v : line.Vertices()) left.push_back(v.Position);
    // Sorted by x by the merge (equal keys in the sort's order); the unused (9, 9, 9) was unused
    // before and stays.
    EXPECT_EQ(left, (std::vector<TVektor>{{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {9, 9, 9}}));
}

// The plain merge, pair by pair: sort by x, then every vertex absorbs the later ones inside its x band
// that agree in y and z, and their corners become it.
void ReferenceMerge(TNetz& net, double tolerance) {
    auto& vertices = net.EditVertices();
    SortVertexChain(vertices, {TSortDirection::Ascending, TSortCompare::ByValue});
    for (TPunkt* p = vertices.First(); p; p = TChain<TPunkt>::NextOf(p))
        for (TPunkt* q = TChain<TPunkt>::NextOf(p);
             q && std::fabs(q->Position.a - p->Position.a) <= tolerance;) {
            TPunkt* next = TChain<TPunkt>::NextOf(q);
            if (std::fabs(q->Position.b - p->Position.b) <= tolerance &&
                std::fabs(q->Position.c - p->Position.c) <= tolerance) {
                for (TDreieck& t : net.EditTriangles())
                    for (int i = 0; i < 3; ++i)
                        if (t.Corner(i) == q) t.SetCorner(i, p);
                vertices.Erase(q);
            }
            q = next;
        }
}

// The surviving positions (in a fixed order) and every triangle's corners, in list order.
std::vector<TVektor> Dump(const TNetz& net) {
    std::vector<TVektor> out;
    for (const TPunkt& v : net.Vertices()) out.push_back(v.Position);
    std::sort(out.begin(), out.end(), [](const TVektor& p, const TVektor& q) {
        return std::tie(p.a, p.b, p.c) < std::tie(q.a, q.b, q.c);
    });
    for (const TDreieck& t : net.Triangles())
        for (int i = 0; i < 3; ++i) out.push_back(t.Position(i));
    return out;
}

// Merging through the index gives the walk's result, also where many vertices share an x
// (a flat wall) and where points chain within the tolerance.
TEST(NetzKoerperRepair, MergeMatchesTheBandWalk) {
    for (double tolerance : {1e-5, 0.05, 0.0}) {
        std::mt19937 rng(11);
        std::uniform_int_distribution<int> cell(0, 12);
        std::uniform_real_distribution<double> jitter(-0.7 * tolerance, 0.7 * tolerance);
        TNetzKoerper body;
        TNetz& net = NetWith(body, {});
        for (int i = 0; i < 3000; ++i) {
            const double x = i % 3 == 0 ? 0.0 : cell(rng) * 0.1 + jitter(rng);
            net.EditVertices().EmplaceBack(
                TVektor(x, cell(rng) * 0.1 + jitter(rng), cell(rng) * 0.1 + jitter(rng)));
        }
        for (int i = 0; i < 2000; ++i)
            Link(net, static_cast<int>(rng() % 3000), static_cast<int>(rng() % 3000),
                 static_cast<int>(rng() % 3000));
        TNetzKoerper copy;
        body.CopyTo(copy);
        body.Simplify(tolerance);
        TNetz& expected = *copy.Nets.First();
        ReferenceMerge(expected, tolerance);
        // The rest of the repair on the reference through the body, with nothing left to merge.
        copy.Simplify(tolerance);
        EXPECT_TRUE(Dump(*body.Nets.First()) == Dump(expected)) << tolerance;
        EXPECT_LT(body.Nets.First()->Vertices().Size(), 3000u);
    }
}

TEST(NetzKoerperRepair, Normals) {
    TNetzKoerper body;
    TNetz& net = NetWith(body, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}, {5, 5, 5}});
    net.Material.Shading = TShading::Phong;
    Link(net, 0, 1, 2); // normal (0, 0, 1)
    Link(net, 0, 2, 3); // normal (1, 0, 0)
    Link(net, 0, 4, 1); // coincident corners
    body.ComputeFaceNormals();
    auto t = net.Triangles().begin();
    EXPECT_EQ(t->FaceNormal, TVektor(0, 0, 1));
    EXPECT_EQ((++t)->FaceNormal, TVektor(1, 0, 0));
    EXPECT_EQ((++t)->FaceNormal, TVektor(1, 0, 0)); // a null normal becomes (1, 0, 0)
    net.EditTriangles().Erase(net.EditTriangles().Last());
    body.ComputeVertexNormals();
    auto v = net.Vertices().begin();
    EXPECT_NEAR(v->Normal.a, std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(v->Normal.c, std::sqrt(0.5), 1e-15);
    EXPECT_EQ((++v)->Normal, TVektor(0, 0, 1));
    EXPECT_EQ(net.Vertices().Last()->Normal, TVektor(1, 0, 0)); // no triangle uses it

    net.Material.Shading = TShading::Gouraud;
    net.EditVertices().First()->Normal = {0, 2, 0};
    body.ComputeVertexNormals();
    EXPECT_EQ(net.Vertices().First()->Normal, TVektor(0, 2, 0));
}

} // namespace
} // namespace ot
