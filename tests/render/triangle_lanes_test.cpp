#include "render/triangle_lanes.h"

#include "render/triangle_intersection.h"

#include "random_mesh.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace ot {
namespace {

using TLaneTest = int (*)(const TTraceMesh&, const std::uint32_t*, unsigned, const TVektor&, const TVektor&,
                          double, TTriangleHits&);

// The widths this processor runs.
std::vector<TLaneTest> Widths() {
    std::vector<TLaneTest> widths{IntersectTrianglesInPairs};
    if (WideLanes) widths.push_back(IntersectTrianglesInFours);
    return widths;
}

// Tests the group in every width and expects, lane by lane, the answer of the test of one
// triangle with the same bits of distance and point; gives the number of hits.
int ExpectSameAsOneByOne(const TTraceMesh& mesh, const std::vector<std::uint32_t>& tris, const TVektor& o,
                         const TVektor& d, double bound = std::numeric_limits<double>::infinity()) {
    const auto count = static_cast<unsigned>(tris.size());
    int hits = 0;
    for (TLaneTest test : Widths()) {
        TTriangleHits lanes;
        const int bits = test(mesh, tris.data(), count, o, d, bound, lanes);
        EXPECT_EQ(bits >> count, 0) << "a lane beyond the group hit";
        for (unsigned k = 0; k < count; ++k) {
            double t = 0;
            TVektor q;
            const bool hit = IntersectTriangle(o, d, mesh[tris[k]], t, q) && t <= bound;
            EXPECT_EQ((bits >> k & 1) != 0, hit) << "triangle " << tris[k];
            if (!hit || (bits >> k & 1) == 0) continue;
            ++hits;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(lanes.T[k]), std::bit_cast<std::uint64_t>(t)) << tris[k];
            const TVektor p = lanes.Point(k);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(p.a), std::bit_cast<std::uint64_t>(q.a)) << tris[k];
            EXPECT_EQ(std::bit_cast<std::uint64_t>(p.b), std::bit_cast<std::uint64_t>(q.b)) << tris[k];
            EXPECT_EQ(std::bit_cast<std::uint64_t>(p.c), std::bit_cast<std::uint64_t>(q.c)) << tris[k];
        }
    }
    return hits;
}

TEST(TriangleLanes, EdgesCornersPlanesAndSliversAsOneByOne) {
    TTraceMesh mesh;
    mesh.AddNet(mesh.AddBody(nullptr), nullptr);
    mesh.AddTriangle(0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});       // 0: in z = 0, tested in xy
    mesh.AddTriangle(0, {3, 0, 0}, {3, 1, 0}, {3, 0, 1}, {1, 0, 0});       // 1: in x = 3, tested in yz
    mesh.AddTriangle(0, {0, 2, 0}, {0, 2, 1}, {1, 2, 0}, {0, 1, 0});       // 2: in y = 2, tested in xz
    mesh.AddTriangle(0, {0, 0, 0}, {1, 0, 0}, {0, 1e-6, 0}, {0, 0, 1});    // 3: too thin in every plane
    mesh.AddTriangle(0, {0, 0, 0.5}, {1, 0, 0.5}, {2, 0, 0.5}, {0, 0, 1}); // 4: its corners in a line
    mesh.AddTriangle(0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});      // 5: 0 with its normal turned
    mesh.AddTriangle(0, {0.5, 0.5, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 1});   // 6: shares the long edge of 0
    mesh.AddTriangle(0, {-1, -1, 0.25}, {2, -1, 0.25}, {-1, 2, 0.25}, {0, 0, 1}); // 7: above 0, larger
    const struct {
        TVektor Origin, Direction;
    } rays[] = {
        {{0.25, 0.25, 1}, {0, 0, -1}},    {{0, 0.5, 1}, {0, 0, -1}},         // inside; on the edge u = 0
        {{0.5, 0.5, 1}, {0, 0, -1}},      {{0.5, 0.5000001, 1}, {0, 0, -1}}, // on the long edge; beyond
        {{0, 0, 1}, {0, 0, -1}},          {{1, 0, 1}, {0, 0, -1}},           // on corners
        {{0, 1, 1}, {0, 0, -1}},          {{-1e-12, 0.5, 1}, {0, 0, -1}},    // on a corner; just outside
        {{0.25, 0.25, 1e-5}, {0, 0, -1}}, {{0.25, 0.25, 2e-5}, {0, 0, -1}},  // t at epsilon; beyond it
        {{0.25, 0.25, -1}, {0, 0, -1}},   {{0.25, 0.25, 1}, {1, 0, 0}},      // behind; parallel
        {{0.25, 0.25, 1}, {1, 0, -1e-6}}, {{0.25, 0.25, 1}, {1, 0, -2e-5}},  // |D . N| at and above epsilon
        {{0, 0.2, 0.2}, {1, 0, 0}},       {{0, 0.5, 0.5}, {1, 0, 0}},        // the wall x = 3 and its edge
        {{0.2, 0, 0.2}, {0, 1, 0}},       {{0.5, 0, 0.5}, {0, 1, 0}},        // the floor y = 2 and its edge
        {{0.1, 0.1, 3}, {0.1, 0.2, -1}},  {{0.3, 1e-7, 1}, {0, 0, -1}},      // slanted; on the sliver
        {{1.5, 0, 1}, {0, 0, -1}},        {{0.3, 0.3, 1}, {1e-3, -2e-3, -0.5}},
    };
    const std::vector<std::vector<std::uint32_t>> groups = {
        {0}, {0, 1}, {1, 2, 3}, {0, 1, 2, 3}, {3, 4, 5, 6}, {7, 6, 5, 0}, {6, 0}, {4, 4, 4}, {2, 7, 1},
    };
    int hits = 0;
    for (const auto& ray : rays)
        for (const auto& group : groups) {
            SCOPED_TRACE(::testing::Message() << "ray from " << ray.Origin.a << " " << ray.Origin.b << " "
                                              << ray.Origin.c << ", group of " << group.size());
            hits += ExpectSameAsOneByOne(mesh, group, ray.Origin, ray.Direction);
        }
    EXPECT_GT(hits, 50);
}

TEST(TriangleLanes, RandomTrianglesAndRaysAsOneByOne) {
    // Far from the origin the roundings are largest; rays aimed at corners and edges decide
    // their hits at the bounds of the coordinates, and a bound at a hit's own distance keeps it.
    for (const TVektor offset : {TVektor(), TVektor(3e4, -1e3, 7e4)}) {
        TTraceMesh mesh = testing::RandomMesh(11, 400);
        for (TVektor& v : mesh.Vertices) v = v + offset;
        std::mt19937 rng(5);
        std::uniform_real_distribution<double> u(-1, 1);
        std::uniform_int_distribution<std::uint32_t> pick(0, static_cast<std::uint32_t>(mesh.Size() - 1));
        int hits = 0;
        for (int i = 0; i < 4000; ++i) {
            std::vector<std::uint32_t> group(1 + i % 4);
            for (std::uint32_t& t : group) t = pick(rng);
            const TTraceTriangle aim = mesh[group[static_cast<std::size_t>(i) % group.size()]];
            const TVektor o = TVektor(u(rng), u(rng), u(rng)) * 30 + offset;
            TVektor target;
            switch (i % 4) {
            case 0:
                target = aim.P2;
                break;
            case 1:
                target = (aim.P1 + aim.P3) * 0.5;
                break;
            default:
                target =
                    aim.P1 + aim.E1() * (u(rng) * 0.5 + 0.5) * 0.6 + aim.E2() * (u(rng) * 0.5 + 0.5) * 0.4;
                break;
            }
            // A bound at the distance of the aimed triangle's plane leaves out what lies beyond.
            double bound = std::numeric_limits<double>::infinity();
            if (i % 3 == 2) IntersectPlane(o, target - o, aim, bound);
            SCOPED_TRACE(i);
            hits += ExpectSameAsOneByOne(mesh, group, o, target - o, bound);
        }
        EXPECT_GT(hits, 2000);
    }
}

} // namespace
} // namespace ot
