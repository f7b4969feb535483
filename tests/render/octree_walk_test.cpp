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

TEST(OctreeWalk, FindsTheNearestHitOfAllTriangles) {
    struct TCase {
        unsigned Seed;
        int Triangles, Depth, Limit;
    } cases[] = {{1, 300, 1, 3}, {2, 2000, 1, 3}, {3, 2000, 3, 3}, {4, 3000, 6, 3}, {5, 3000, 4, 40}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Seed);
        TTraceMesh mesh = RandomMesh(c.Seed, c.Triangles);
        TOctree tree(RandomMesh(c.Seed, c.Triangles), c.Depth, c.Limit);
        tree.Build();
        TRays rays(c.Seed);
        int hits = 0;
        for (int i = 0; i < 3000; ++i) {
            TVektor o, d;
            rays.Next(o, d);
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

TEST(OctreeWalk, OfEqualDistancesTheEarlierTriangleWins) {
    // Many copies of one triangle: in a plain leaf and in an indexed one.
    for (int copies : {2, 50}) {
        TTraceMesh mesh;
        mesh.AddNet(mesh.AddBody(nullptr), nullptr);
        for (int i = 0; i < copies; ++i) mesh.AddTriangle(0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
        mesh.AddTriangle(0, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}); // gives the box some depth
        TOctree tree(std::move(mesh), 1, 3);
        tree.Build();
        ASSERT_EQ(tree.IndexOf(*tree.Root()) != nullptr, copies > 12);
        TWalkHit hit;
        ASSERT_TRUE(FindNearest(tree, {0.2, 0.3, 5}, {0, 0, -1}, hit));
        EXPECT_EQ(hit.Triangle, 0u);
    }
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
