#include "render/octree.h"
#include "render/render_host.h"

#include "random_mesh.h"
#include "scene_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace ot {
namespace {

using testing::RandomMesh;

// The subdivision as a single recursive pass over every triangle, collecting until the
// (limit + 1)-th overlap; the parallel build must give the same cells and references.
struct TPlainCell {
    bool Leaf = true;
    TCellBox Bounds;
    std::vector<std::uint32_t> Refs;
    std::unique_ptr<TPlainCell> Children[8];
};

std::unique_ptr<TPlainCell> PlainSubdivide(const TTraceMesh& mesh, const TCellBox& box, int depth,
                                           int maxDepth, int limit, double& halfMin) {
    double side = box.SmallestSide();
    halfMin = std::min(halfMin, side);
    bool tooSmall = side <= 2e-5;
    bool hasLimit = depth < maxDepth;
    TCellBox g = box.Grown(1e-5);
    auto cell = std::make_unique<TPlainCell>();
    cell->Bounds = g;
    int count = 0;
    bool split = false;
    for (std::uint32_t i = 0; i < mesh.Size(); ++i) {
        const TTraceTriangle& t = mesh[i];
        if (!TriangleOverlapsBox(t.P1, t.P2, t.P3, g)) continue;
        ++count;
        if (hasLimit && count > limit && !tooSmall) {
            split = true;
            break;
        }
        cell->Refs.push_back(i);
    }
    if (!split) return cell;
    cell->Leaf = false;
    cell->Refs.clear();
    for (int k = 0; k < 8; ++k)
        cell->Children[k] =
            PlainSubdivide(mesh, box.Octant(k, box.Centre()), depth + 1, maxDepth, limit, halfMin);
    return cell;
}

void ExpectSameTree(const TOctree& tree, const TOctreeCell& cell, const TPlainCell& plain, int& leaves) {
    ASSERT_EQ(cell.IsLeaf, plain.Leaf);
    EXPECT_EQ(cell.Bounds.XMin, plain.Bounds.XMin);
    EXPECT_EQ(cell.Bounds.YMax, plain.Bounds.YMax);
    EXPECT_EQ(cell.Bounds.ZMin, plain.Bounds.ZMin);
    if (cell.IsLeaf) {
        auto refs = tree.Refs(cell);
        ASSERT_EQ(std::vector<std::uint32_t>(refs.begin(), refs.end()), plain.Refs);
        // The content box: its triangles' boxes clipped to where a hit in the leaf counts.
        ASSERT_EQ(cell.HasContent(), !refs.empty());
        if (!refs.empty()) {
            const TFloatBox region = OutwardBox(cell.Bounds.Grown(1e-5));
            TFloatBox content = Clip(TriangleBox(tree.Mesh()[refs[0]]), region);
            for (std::uint32_t r : refs) content.Add(Clip(TriangleBox(tree.Mesh()[r]), region));
            for (int a = 0; a < 3; ++a) {
                EXPECT_EQ(cell.ContentMin[a], content.Min[a]);
                EXPECT_EQ(cell.ContentMax[a], content.Max[a]);
            }
        }
        ++leaves;
        return;
    }
    for (int k = 0; k < 8; ++k) {
        const TOctreeCell* child = tree.Child(cell, k);
        ASSERT_NE(child, nullptr);
        ExpectSameTree(tree, *child, *plain.Children[k], leaves);
    }
}

TCellBox BoxOf(const TTraceMesh& mesh) {
    TCellBox b{1e300, -1e300, 1e300, -1e300, 1e300, -1e300};
    for (const TVektor& p : mesh.Vertices) {
        b.XMin = std::min(b.XMin, p.a), b.XMax = std::max(b.XMax, p.a);
        b.YMin = std::min(b.YMin, p.b), b.YMax = std::max(b.YMax, p.b);
        b.ZMin = std::min(b.ZMin, p.c), b.ZMax = std::max(b.ZMax, p.c);
    }
    return b;
}

TEST(Octree, ParallelBuildGivesTheCellsAndReferencesOfThePlainSubdivision) {
    // The last two far out, where the rounding of the coordinates is coarse.
    struct TCase {
        unsigned Seed;
        int Triangles, Depth, Limit;
        double Extent = 10;
    } cases[] = {{1, 200, 1, 3},  {2, 300, 3, 3},  {3, 400, 5, 3},       {4, 300, 6, 1},
                 {5, 500, 4, 20}, {6, 1000, 6, 3}, {7, 1000, 5, 3, 1e6}, {8, 1000, 5, 3, 1e7}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Seed);
        TTraceMesh mesh = RandomMesh(c.Seed, c.Triangles, c.Extent);
        double halfMin = BoxOf(mesh).SmallestSide();
        auto plain = PlainSubdivide(mesh, BoxOf(mesh), 1, c.Depth, c.Limit, halfMin);
        for (int threads : {1, 4}) {
            TOctree tree(RandomMesh(c.Seed, c.Triangles, c.Extent), c.Depth, c.Limit);
            tree.SetThreads(threads);
            tree.Build();
            ASSERT_NE(tree.Root(), nullptr);
            int leaves = 0;
            ExpectSameTree(tree, *tree.Root(), *plain, leaves);
            EXPECT_EQ(tree.HalfMinCellSide(), halfMin / 2);
            if (c.Depth == 1) {
                EXPECT_EQ(tree.Refs(*tree.Root()).size(), mesh.Size());
            }
        }
    }
}

TEST(Octree, SplitsAtTheTriangleAfterTheLimit) {
    // Four small triangles in the four corners of the xz square (y = 0 plane, padded).
    auto mesh = [](int n) {
        TTraceMesh m;
        m.AddNet(m.AddBody(nullptr), nullptr);
        const TVektor corners[] = {{0, 0, 0}, {9, 0, 0}, {0, 0, 9}, {9, 0, 9}};
        for (int i = 0; i < n; ++i) {
            TVektor c = corners[i];
            m.AddTriangle(0, c, c + TVektor(1, 0, 0), c + TVektor(0, 0, 1), {0, 1, 0});
        }
        return m;
    };
    TOctree three(mesh(3), 6, 3);
    three.Build();
    EXPECT_TRUE(three.Root()->IsLeaf);
    EXPECT_EQ(three.Refs(*three.Root()).size(), 3u);

    TOctree four(mesh(4), 6, 3);
    four.Build();
    ASSERT_FALSE(four.Root()->IsLeaf);
    // The scene is flat in y: the box is padded to 4e-5 and its children are never split again.
    const TOctreeCell& root = *four.Root();
    EXPECT_DOUBLE_EQ(root.Box.YMax - root.Box.YMin, 4e-5);
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(four.Child(root, k)->IsLeaf);
}

TEST(Octree, PointsOnACentrePlaneBelongToTheLowerSide) {
    TTraceMesh mesh = RandomMesh(7, 50);
    TOctree tree(std::move(mesh), 2, 1);
    tree.Build();
    const TOctreeCell& root = *tree.Root();
    ASSERT_FALSE(root.IsLeaf);
    TVektor c = root.Centre;
    // On all three planes: lower x (bit 0 clear), lower y and z (bits 1 and 2 set).
    EXPECT_EQ(tree.LeafAt(&root, c), tree.Child(root, 6));
    EXPECT_EQ(tree.LeafAt(&root, c + TVektor(1e-9, 0, 0)), tree.Child(root, 7));
    EXPECT_EQ(tree.LeafAt(&root, c + TVektor(0, 1e-9, 1e-9)), tree.Child(root, 0));
    // Outside the root: no leaf.
    EXPECT_EQ(tree.LeafAt(&root, TVektor(1e6, 0, 0)), nullptr);
}

TEST(Octree, TheLeafLookupFollowsTheChildrenOfEveryCell) {
    // The lookup as a descent through the cells' own children, from any cell.
    auto byChildren = [](const TOctree& tree, const TOctreeCell* cell, const TVektor& p) {
        while (cell && !cell->IsLeaf) cell = tree.Child(*cell, OctantOf(p, cell->Centre));
        return cell && cell->Bounds.Contains(p) ? cell : nullptr;
    };
    TOctree tree(RandomMesh(14, 3000), 5, 2);
    tree.Build();
    const auto cells = tree.AllCells();
    ASSERT_GT(cells.size(), 500u);
    std::mt19937 rng(15);
    std::uniform_real_distribution<double> u(-0.1, 1.1);
    std::uniform_int_distribution<std::size_t> pick(0, cells.size() - 1);
    const TCellBox& all = cells[0].Bounds;
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        const TOctreeCell& c = cells[pick(rng)];
        // Points on the centre planes of a cell and on its faces, and anywhere in and around the tree.
        TVektor q(all.XMin + u(rng) * (all.XMax - all.XMin), all.YMin + u(rng) * (all.YMax - all.YMin),
                  all.ZMin + u(rng) * (all.ZMax - all.ZMin));
        const TVektor points[] = {c.Centre,
                                  {c.Centre.a, q.b, c.Centre.c},
                                  {c.Box.XMax, c.Box.YMin, q.c},
                                  {c.Bounds.XMin, q.b, c.Bounds.ZMax},
                                  q};
        for (const TVektor& p : points) {
            ASSERT_EQ(tree.LeafAt(&cells[0], p), byChildren(tree, &cells[0], p));
            ASSERT_EQ(tree.LeafAt(&c, p), byChildren(tree, &c, p));
            compared += tree.LeafAt(&cells[0], p) != nullptr;
        }
    }
    EXPECT_GT(compared, 50000);
}

TEST(Octree, FirstAndNextCellWalkTheLeavesAlongARay) {
    TTraceMesh mesh = RandomMesh(8, 400);
    TOctree tree(std::move(mesh), 3, 3);
    tree.Build();
    const TOctreeCell* root = tree.Root();
    TVektor centre = root->Centre;

    TRay inside;
    inside.Origin = centre + TVektor(0.3, 0.2, 0.1);
    inside.Direction = {1, 0, 0};
    const TOctreeCell* first = tree.FirstCell(root, inside);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(inside.Origin, centre + TVektor(0.3, 0.2, 0.1)); // an origin inside stays
    EXPECT_TRUE(first->Bounds.Contains(inside.Origin));

    // An axis-parallel ray from outside enters through the x-min face and walks to the x-max face
    // through leaves of increasing x.
    TRay along;
    along.Origin = {root->Bounds.XMin - 5, centre.b + 0.3, centre.c + 0.2};
    along.Direction = {1, 0, 0};
    const TOctreeCell* cell = tree.FirstCell(root, along);
    ASSERT_NE(cell, nullptr);
    EXPECT_NEAR(along.Origin.a, root->Bounds.XMin + 1e-5, 1e-9);
    EXPECT_EQ(cell->Box.XMin, root->Box.XMin);
    int steps = 1;
    for (const TOctreeCell* next; (next = tree.NextCell(cell, along)); cell = next, ++steps)
        EXPECT_EQ(next->Box.XMin, cell->Box.XMax); // each leaf starts where the last one ended
    EXPECT_EQ(cell->Box.XMax, root->Box.XMax);
    EXPECT_EQ(steps, 4); // depth 3: four leaves across
    EXPECT_GT(along.Origin.a, root->Bounds.XMax);

    TRay away;
    away.Origin = {root->Bounds.XMin - 5, centre.b, centre.c};
    away.Direction = {-1, 0, 0};
    EXPECT_EQ(tree.FirstCell(root, away), nullptr);
}

TEST(Octree, AnExitThroughAnEdgeStepsIntoTheDiagonalNeighbour) {
    TTraceMesh mesh = RandomMesh(9, 300);
    TOctree tree(std::move(mesh), 2, 1);
    tree.Build();
    const TOctreeCell& root = *tree.Root();
    ASSERT_FALSE(root.IsLeaf);
    // From inside child 6 (lower x, lower y, lower z) diagonally through the x/y edge at the centre.
    const TOctreeCell* start = tree.Child(root, 6);
    TVektor c = root.Centre;
    TRay ray;
    ray.Origin = c - TVektor(0.5, 0.5, 0.5);
    ray.Direction = {1, 1, 0};
    ASSERT_EQ(tree.LeafAt(&root, ray.Origin), start);
    // The x-max face is the second candidate, the y-max face the fourth; both are stepped
    // through, so the walk lands in upper x, upper y, lower z: child 5.
    EXPECT_EQ(tree.NextCell(start, ray), tree.Child(root, 5));
}

TEST(Octree, TrianglesWithinTheGrowthOfABoxAreReferenced) {
    TCellBox box{0, 1, 0, 1, 0, 1};
    TCellBox g = box.Grown(1e-5);
    // A triangle in the plane x = 1 + 5e-6, just beyond the box but inside its grown bounds.
    TVektor a(1 + 5e-6, 0.2, 0.2), b(1 + 5e-6, 0.8, 0.2), c(1 + 5e-6, 0.2, 0.8);
    EXPECT_TRUE(TriangleOverlapsBox(a, b, c, g));
    EXPECT_FALSE(
        TriangleOverlapsBox(a + TVektor(1e-4, 0, 0), b + TVektor(1e-4, 0, 0), c + TVektor(1e-4, 0, 0), g));
    // A big triangle through the box's middle with every corner outside.
    EXPECT_TRUE(TriangleOverlapsBox({-5, 0.5, -5}, {5, 0.5, -5}, {0, 0.5, 10}, g));
    // A triangle beside a corner whose box overlaps the box but which misses it.
    EXPECT_FALSE(TriangleOverlapsBox({0, 2.5, 0.5}, {2.5, 0, 0.5}, {2.5, 2.5, 0.5}, g));
}

TEST(Octree, FastOverlapTestAgreesWithTheExactOne) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(0, 1), v(-1, 1);
    // Boxes of sides from 2e-5 to 2 and triangles from a tenth to thirty times their size, near
    // the box and a third of them in a plane within 2e-5 of its x-max face; all coordinates
    // scaled and moved.
    auto agree = [&](int cases, double scale, double offset, int& positive) {
        int agreeing = 0;
        for (int i = 0; i < cases; ++i) {
            double size = std::pow(10.0, -4.7 + 5 * u(rng));
            TVektor lo(v(rng), v(rng), v(rng));
            TCellBox box{lo.a, lo.a + size * (0.2 + u(rng)), lo.b, lo.b + size * (0.2 + u(rng)),
                         lo.c, lo.c + size * (0.2 + u(rng))};
            TCellBox g = box.Grown(1e-5);
            double ts = size * std::pow(10.0, -1 + 2.5 * u(rng));
            TVektor near = g.Centre() + TVektor(v(rng), v(rng), v(rng)) * size;
            TVektor c0 = near + TVektor(v(rng), v(rng), v(rng)) * ts;
            TVektor c1 = near + TVektor(v(rng), v(rng), v(rng)) * ts;
            TVektor c2 = near + TVektor(v(rng), v(rng), v(rng)) * ts;
            if (i % 3 == 0) c0.a = c1.a = c2.a = g.XMax + (u(rng) - 0.5) * 4e-5;
            auto place = [&](double x) { return x * scale + offset; };
            for (TVektor* p : {&c0, &c1, &c2}) *p = {place(p->a), place(p->b), place(p->c)};
            g = {place(g.XMin), place(g.XMax), place(g.YMin), place(g.YMax), place(g.ZMin), place(g.ZMax)};
            bool exact = TriangleOverlapsBox(c0, c1, c2, g);
            positive += exact;
            agreeing += exact == TriangleOverlapsBoxFast(c0, c1, c2, g);
        }
        return agreeing;
    };
    int positive = 0;
    EXPECT_EQ(agree(200000, 1, 0, positive), 200000);
    EXPECT_GT(positive, 10000);
    // Far from the origin, where the coordinates' rounding reaches the tolerance, and at
    // magnitudes where the tests' products overflow.
    for (double scale : {1.0, 1e99, 1e101, 1e160, 1e300})
        for (double offset : {0.0, 1e7, -1e100, 1e300}) {
            SCOPED_TRACE(::testing::Message() << scale << " " << offset);
            EXPECT_EQ(agree(3000, scale, offset, positive), 3000);
        }
}

TEST(Octree, AnyDepthSettingStaysWithinMemory) {
    // With one triangle per cell, dense random triangles would split down to 2e-5.
    TOctree tree(RandomMesh(13, 3000, 1), 32767, 1);
    tree.Build();
    EXPECT_EQ(tree.DepthUsed(), octree::DepthBound);
    int deepest = 0;
    std::size_t refs = 0;
    for (const TOctreeCell& c : tree.AllCells()) {
        deepest = std::max<int>(deepest, c.Depth);
        refs += c.RefCount();
    }
    EXPECT_LE(deepest, octree::DepthBound);
    EXPECT_LE(tree.AllCells().size(), octree::CellBudget);
    EXPECT_LE(refs, octree::ReferenceBudgetMinimum);
}

struct TCancellingHost : TRenderHost {
    TOctree* Tree = nullptr;
    int Pumps = 0;
    bool PumpMessage() override {
        if (++Pumps == 2) Tree->Cancel();
        return true;
    }
};

TEST(Octree, CancellingFromAHandlerEndsTheBuildEarly) {
    TOctree full(RandomMesh(12, 20000), 6, 1);
    full.Build();

    TOctree tree(RandomMesh(12, 20000), 6, 1);
    TCancellingHost host;
    host.Tree = &tree;
    tree.Cancel(); // cancelled before it starts: the build leaves at most the root
    tree.Build(&host);
    EXPECT_LE(tree.AllCells().size(), 1u);
    EXPECT_LT(tree.AllCells().size(), full.AllCells().size());
}

TEST(Octree, TheMeshHoldsTheCornersOfEveryTriangleOfTheScene) {
    // Two spheres whose nets share their vertices between neighbouring triangles, and a
    // triangle of the second given a corner of the first, which its own net does not hold.
    test::TSceneBuilder b;
    const TMaterial m = test::Matte({1, 1, 1});
    TNetzKoerper& first = b.AddSphere({0, 0, 0}, 2, 6, m);
    TNetzKoerper& second = b.AddSphere({5, 0, 0}, 2, 6, m);
    TNetz& own = *second.Nets.begin();
    const TPunkt* other = &*first.Nets.begin()->Vertices().begin();
    own.EditTriangles().begin()->SetCorner(1, const_cast<TPunkt*>(other));
    std::size_t vertices = 1, triangles = 0;
    for (TNetzKoerper* body : {&first, &second}) {
        vertices += body->Nets.begin()->Vertices().Size();
        triangles += body->Nets.begin()->Triangles().Size();
    }

    TRenderSettings settings;
    TOctree tree(b.Scene.get(), &settings, false);
    tree.Build();
    const TTraceMesh& mesh = tree.Mesh();
    ASSERT_EQ(mesh.Size(), triangles);
    EXPECT_EQ(mesh.Vertices.size(), vertices) << "each vertex once, and the borrowed one";
    for (std::size_t i = 0; i < mesh.Size(); ++i) {
        const TDreieck& t = *mesh.Sources[i];
        const TTraceTriangle c = mesh[i];
        EXPECT_EQ(c.P1, t.Position(0));
        EXPECT_EQ(c.P2, t.Position(1));
        EXPECT_EQ(c.P3, t.Position(2));
        EXPECT_EQ(c.Normal, t.FaceNormal);
    }
    int borrowed = 0;
    for (std::size_t i = 0; i < mesh.Size(); ++i)
        if (mesh.Nets[mesh.NetOf(i)].Net == &own)
            for (const TVektor* p : {&mesh[i].P1, &mesh[i].P2, &mesh[i].P3})
                borrowed += *p == other->Position;
    EXPECT_EQ(borrowed, 1);
}

} // namespace
} // namespace ot
