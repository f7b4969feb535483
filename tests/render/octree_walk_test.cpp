#include "render/octree_walk.h"

#include "render/octree.h"
#include "render/triangle_intersection.h"

#include "random_mesh.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace ot {
namespace {

using testing::RandomMesh;

// The nearest hit over every triangle, the earlier one of equal distances.
bool BruteNearest(const TTraceMesh& mesh, const TVektor& o, const TVektor& d, TWalkHit& hit) {
    bool found = false;
    for (std::uint32_t i = 0; i < mesh.Size(); ++i) {
        double t;
        TVektor q;
        if (IntersectTriangle(o, d, mesh[i], t, q) && (!found || t < hit.Distance)) {
            hit = {t, q, i};
            found = true;
        }
    }
    return found;
}

struct TRays {
    std::mt19937 Rng;
    explicit TRays(unsigned seed) : Rng(seed) {}
    void Next(TVektor& o, TVektor& d) {
        std::uniform_real_distribution<double> u(-1, 1);
        o = TVektor(u(Rng), u(Rng), u(Rng)) * 20;
        if (Rng() % 4 == 0) o = o * 0.3; // some start inside the tree
        TVektor target(u(Rng) * 8, u(Rng) * 8, u(Rng) * 8);
        d = target - o;
        if (Rng() % 5 == 0) d = d.Normalized();
        if (Rng() % 7 == 0) d.b = 0; // parallel to the y planes
    }
};

// The mesh moved by an offset, as a scene far from the origin is.
TTraceMesh Moved(TTraceMesh mesh, const TVektor& offset) {
    for (TVektor& v : mesh.Vertices) v = v + offset;
    return mesh;
}

TEST(OctreeWalk, FindsTheNearestHitOfAllTriangles) {
    // Far from the origin the rounding of the single-precision boxes is largest; rays from far
    // away cross much empty space before they reach the tree.
    struct TCase {
        unsigned Seed;
        int Triangles, Depth, Limit;
        TVektor Offset;
        double Far;
    } cases[] = {{1, 300, 1, 3, {}, 1},
                 {2, 2000, 1, 3, {}, 1},
                 {3, 2000, 3, 3, {}, 1},
                 {4, 3000, 6, 3, {}, 1},
                 {5, 3000, 4, 40, {}, 1},
                 {6, 2000, 4, 3, {3e4, -1e3, 7e4}, 1},
                 {7, 2000, 5, 3, {-5e5, 0, 0}, 1},
                 {8, 2000, 4, 3, {0.5, 0.25, 0}, 1e4}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Seed);
        TTraceMesh mesh = Moved(RandomMesh(c.Seed, c.Triangles), c.Offset);
        TOctree tree(Moved(RandomMesh(c.Seed, c.Triangles), c.Offset), c.Depth, c.Limit);
        tree.Build();
        TRays rays(c.Seed);
        int hits = 0;
        for (int i = 0; i < 3000; ++i) {
            TVektor o, d;
            rays.Next(o, d);
            if (i % 2 == 0) {
                o = o * c.Far;
                d = d * c.Far;
            }
            o = o + c.Offset;
            // Aimed at a corner or an edge of a triangle, a ray grazes the boxes around it.
            if (i % 3 == 1) {
                const TTraceTriangle& t = mesh[static_cast<std::size_t>(i) % mesh.Size()];
                d = (i % 2 ? t.P1 : (t.P2 + t.P3) * 0.5) - o;
            }
            TWalkHit expected, got;
            bool e = BruteNearest(mesh, o, d, expected);
            ASSERT_EQ(FindNearest(tree, o, d, got), e) << i;
            if (!e) continue;
            ++hits;
            EXPECT_EQ(got.Triangle, expected.Triangle) << i;
            EXPECT_EQ(got.Distance, expected.Distance) << i;
            EXPECT_EQ(got.Point, expected.Point) << i;
        }
        EXPECT_GT(hits, 500);
    }
}

TEST(OctreeWalk, RaysEnteringTheTreeFarFromItsSmallTrianglesMeetTheirCorners) {
    // Two triangles far out make the tree large; rays from beyond them enter the tree far from
    // the origin, slanting, and are aimed at the corners and edges of small triangles near it,
    // whose boxes are tight: the boxes' rounding must still let them through.
    TTraceMesh mesh = RandomMesh(41, 1500, 1);
    mesh.AddTriangle(0, {1e5, 50, 50}, {1e5, 51, 50}, {1e5, 50, 51}, {1, 0, 0});
    mesh.AddTriangle(0, {50, 1e5, 50}, {51, 1e5, 50}, {50, 1e5, 51}, {0, 1, 0});
    TOctree tree(TTraceMesh(mesh), 4, 3);
    tree.Build();
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> u(-1, 1);
    int hits = 0;
    for (std::size_t i = 0; i + 2 < mesh.Size(); ++i) {
        const TTraceTriangle& t = mesh[i];
        for (const TVektor& aim : {t.P1, t.P2, (t.P2 + t.P3) * 0.5}) {
            const TVektor o(1.2e5 + u(rng) * 1e3, 6e4 + u(rng) * 1e3, u(rng) * 3);
            TWalkHit expected, got;
            bool e = BruteNearest(mesh, o, aim - o, expected);
            ASSERT_EQ(FindNearest(tree, o, aim - o, got), e) << i;
            ASSERT_EQ(FindBlocker(tree, o, aim - o, 2.0), e) << i;
            if (!e) continue;
            ++hits;
            EXPECT_EQ(got.Triangle, expected.Triangle) << i;
            EXPECT_EQ(got.Distance, expected.Distance) << i;
        }
    }
    EXPECT_GT(hits, 2000);
}

TEST(OctreeWalk, OfEqualDistancesTheEarlierTriangleWins) {
    // Copies of one triangle, seen away from every cell face and, in the second case, lying in
    // the root's centre plane z = 0, where the leaves must be walked.
    for (double z : {0.3, 0.0}) {
        TTraceMesh mesh;
        mesh.AddNet(mesh.AddBody(nullptr), nullptr);
        mesh.AddTriangle(0, {-1, -1, -1}, {1, -1, -1}, {0, 1, 1}, {0, -0.707, 0.707}); // spans the box
        for (int i = 0; i < 30; ++i)
            mesh.AddTriangle(0, {-0.9, -0.9, z}, {0.9, -0.9, z}, {0, 0.9, z}, {0, 0, 1});
        TOctree tree(std::move(mesh), 3, 3);
        tree.Build();
        ASSERT_FALSE(tree.Root()->IsLeaf);
        ASSERT_EQ(tree.Root()->Centre.c, 0.0);
        TWalkHit hit;
        ASSERT_TRUE(FindNearest(tree, {0.2, -0.3, 5}, {0, 0, -1}, hit));
        EXPECT_EQ(hit.Triangle, 1u);
        EXPECT_EQ(hit.Distance, 5 - z);
    }
}

// The walk exactly as the cells are stepped through: first and next cell along a copy of the
// ray, the references of each in order, a hit counting inside the cell's bounds.
bool SteppedNearest(const TOctree& tree, const TVektor& o, const TVektor& d, TWalkHit& hit) {
    TRay ray;
    ray.Origin = o;
    ray.Direction = d;
    for (const TOctreeCell* cell = tree.FirstCell(tree.Root(), ray); cell; cell = tree.NextCell(cell, ray)) {
        bool found = false;
        for (std::uint32_t i : tree.Refs(*cell)) {
            double t;
            TVektor q;
            if (!IntersectTriangle(o, d, tree.Mesh()[i], t, q)) continue;
            const TCellBox& b = cell->Bounds;
            if (!(b.XMin - 1e-5 <= q.a && q.a <= b.XMax + 1e-5 && b.YMin - 1e-5 <= q.b &&
                  q.b <= b.YMax + 1e-5 && b.ZMin - 1e-5 <= q.c && q.c <= b.ZMax + 1e-5))
                continue;
            if (!found || t < hit.Distance) hit = {t, q, i};
            found = true;
        }
        if (found) return true;
    }
    return false;
}

TEST(OctreeWalk, AgreesWithTheStepThroughTheCells) {
    // Triangles lying in centre planes make many hits sit on cell faces.
    TTraceMesh mesh;
    mesh.AddNet(mesh.AddBody(nullptr), nullptr);
    std::mt19937 rng(31);
    std::uniform_real_distribution<double> u(-8, 8);
    mesh.AddTriangle(0, {-8, -8, -8}, {8, -8, -8}, {0, 8, 8},
                     CrossProduct({16, 0, 0}, {8, 16, 16}).Normalized());
    for (int i = 0; i < 1500; ++i) {
        TVektor c(u(rng), u(rng), u(rng));
        if (i % 3 == 0) c.c = 0;
        TVektor p = c + TVektor(0.8, 0, 0), q = c + TVektor(0, 0.8, i % 3 == 0 ? 0 : 0.5);
        mesh.AddTriangle(0, c, p, q, CrossProduct(p - c, q - c).Normalized());
    }
    TOctree tree(std::move(mesh), 5, 3);
    tree.Build();
    TRays rays(32);
    int agree = 0, hits = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        TVektor o, d;
        rays.Next(o, d);
        TWalkHit a, b;
        bool ha = FindNearest(tree, o, d, a), hb = SteppedNearest(tree, o, d, b);
        hits += ha;
        agree += ha == hb && (!ha || (a.Triangle == b.Triangle && a.Distance == b.Distance));
    }
    EXPECT_GT(hits, n / 4);
    EXPECT_EQ(agree, n);
}

TEST(OctreeWalk, AHitCountsOnlyInsideItsLeaf) {
    // The root splits at x = 5. The slanted triangle 1 reaches into the left leaf, but the ray
    // meets it at x = 6.9, in the right leaf, behind triangle 2 at x = 6: taking the hit in the
    // left leaf would return the wrong one.
    TTraceMesh mesh;
    mesh.AddNet(mesh.AddBody(nullptr), nullptr);
    auto add = [&](const TVektor& a, const TVektor& b, const TVektor& c) {
        mesh.AddTriangle(0, a, b, c, CrossProduct(b - a, c - a).Normalized());
    };
    add({0, -1, -1}, {0, 1, -1}, {0, 0, 1});
    add({7.5, -0.05, -1}, {7.5, -0.05, 1}, {3, 0.4, 0});
    add({6, -1, -1}, {6, 1, -1}, {6, 0, 1});
    add({10, -1, -1}, {10, 1, -1}, {10, 0, 1});
    TOctree tree(std::move(mesh), 2, 2);
    tree.Build();
    const TOctreeCell* left = tree.LeafAt(tree.Root(), {1, 0.01, 0.01});
    ASSERT_NE(left, nullptr);
    auto refs = tree.Refs(*left);
    ASSERT_NE(std::find(refs.begin(), refs.end(), 1u), refs.end());
    TWalkHit hit;
    ASSERT_TRUE(FindNearest(tree, {1, 0.01, 0.01}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.Triangle, 2u);
    EXPECT_EQ(hit.Distance, 5.0);
}

TEST(OctreeWalk, ABlockerCountsOnlyBeforeTheLimit) {
    for (int depth : {1, 5}) {
        TTraceMesh mesh = RandomMesh(21, 2500);
        TOctree tree(RandomMesh(21, 2500), depth, 3);
        tree.Build();
        TRays rays(22);
        int blocked = 0;
        for (int i = 0; i < 3000; ++i) {
            TVektor o, d;
            rays.Next(o, d);
            TWalkHit first;
            bool any = BruteNearest(mesh, o, d, first);
            // Limits just before, at and beyond the nearest hit.
            for (double f : {0.5, 1.0, 1.5}) {
                double limit = any ? first.Distance * f : 100.0;
                bool expected = any && first.Distance < limit;
                ASSERT_EQ(FindBlocker(tree, o, d, limit), expected) << i << " " << f;
                blocked += expected;
            }
        }
        EXPECT_GT(blocked, 500);
    }
}

TEST(OctreeWalk, AnEmptyTreeMeetsNothing) {
    TOctree tree(TTraceMesh{}, 6, 3);
    tree.Build();
    EXPECT_EQ(tree.Root(), nullptr);
    TWalkHit hit;
    EXPECT_FALSE(FindNearest(tree, {0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_FALSE(FindBlocker(tree, {0, 0, 0}, {1, 0, 0}, 10));
}

} // namespace
} // namespace ot
