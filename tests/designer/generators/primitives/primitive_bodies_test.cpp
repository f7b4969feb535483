/*
 * Builds cuboids, cylinders, cones, pyramids and tori from small parameters whose corners, counts
 * and volumes can be worked out by hand. The tests share no state; they measure each body through
 * its bounding box, its nets and the shape checks of mesh_shape.h. The order of nets, and for the
 * torus that of vertices and triangles, is part of what they pin down.
 */
#include "designer/generators/primitives/kegel.h"
#include "designer/generators/primitives/pyramide.h"
#include "designer/generators/primitives/quader.h"
#include "designer/generators/primitives/torus.h"
#include "designer/generators/primitives/zylinder.h"
#include "tests/designer/generators/primitives/mesh_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ot {
namespace {

constexpr double Tol = 1e-9;

void ExpectBox(TNetzKoerper& body, const TVektor& min, const TVektor& max) {
    TVektor lo, hi;
    body.GetBoundingBox(lo, hi);
    for (auto [got, want] :
         {std::pair{lo.a, min.a}, {lo.b, min.b}, {lo.c, min.c}, {hi.a, max.a}, {hi.b, max.b}, {hi.c, max.c}})
        EXPECT_NEAR(got, want, Tol);
}

TEST(Quader, SpansItsEdgesAroundTheCentreInOneNet) {
    TQuader cube(0, 0, 0, 100, 100, 100);
    ASSERT_EQ(cube.Nets.Size(), 1u);
    EXPECT_EQ(test::VertexCount(*cube.Nets.First()), 8u); // corners shared by the faces
    ExpectBox(cube, {-50, -50, -50}, {50, 50, 50});

    // Half edges of 2, 3 and 4 around (1, 2, 3) give -1 on every axis below and 3, 5, 7 above.
    // Unequal edges would reveal swapped axes.
    TQuader box(1, 2, 3, 4, 6, 8);
    EXPECT_TRUE(test::IsClosed(box));
    EXPECT_NEAR(test::SignedVolume(box), 4 * 6 * 8, Tol);
    ExpectBox(box, {-1, -1, -1}, {3, 5, 7});
}

TEST(Zylinder, ThreeSegmentsMakeAClosedPrismOfMantleAndCaps) {
    TZylinder prism(10, 2, 3);
    ASSERT_EQ(prism.Nets.Size(), 2u);
    const TNetz& mantle = *prism.Nets.First();
    // The nets are told apart by position: the mantle comes first, the caps second.
    const TNetz& caps = *TChain<TNetz>::NextOf(&mantle);
    EXPECT_EQ(test::VertexCount(mantle), 6u);
    EXPECT_EQ(mantle.Triangles().Size(), 6u);
    // Two rims of 3 plus two centres make 8. The caps have rim vertices of their own, so closing
    // the prism depends on merging points across the nets.
    EXPECT_EQ(test::VertexCount(caps), 8u);
    EXPECT_EQ(caps.Triangles().Size(), 6u);
    // The last corner of each cap triangle is the cap's centre, on the axis at half the height of
    // 10, above or below.
    for (const TDreieck& t : caps.Triangles()) {
        EXPECT_DOUBLE_EQ(std::fabs(t.Position(2).b), 5.0);
        EXPECT_DOUBLE_EQ(t.Position(2).a, 0.0);
        EXPECT_DOUBLE_EQ(t.Position(2).c, 0.0);
    }
    EXPECT_TRUE(test::IsClosed(prism));
    // An equilateral triangle of circumradius 2 times the height.
    EXPECT_NEAR(test::SignedVolume(prism), 3 * std::sqrt(3.0) / 4 * 4 * 10, 1e-9);
    // The rim starts on +z and turns towards +x.
    EXPECT_TRUE(test::Contains(test::Positions(mantle), {0, 5, 2}, Tol));
    // One step on from (0, 5, 2) is about (1.732, 5, -1).
    EXPECT_TRUE(test::Contains(test::Positions(mantle),
                               {2 * std::sin(geom::TwoPi / 3), 5, 2 * std::cos(geom::TwoPi / 3)}, Tol));
}

TEST(Kegel, StandsOnAnEllipseWithItsApexOnY) {
    // Four segments put the base corners on the axes: a rhombus of diagonals 2 rx and 2 rz.
    TKegel cone(30, 8, 3, 4);
    ASSERT_EQ(cone.Nets.Size(), 2u);
    EXPECT_TRUE(test::IsClosed(cone));
    ExpectBox(cone, {-8, 0, -3}, {8, 30, 3});
    // The base measures 2 · 8 · 3 = 48, half the product of the diagonals 16 and 6, and a third of
    // 48 · 30 gives 480.
    EXPECT_NEAR(test::SignedVolume(cone), 2 * 8 * 3 * 30 / 3.0, 1e-9);

    // 36 is a multiple of 4, so corners fall on both axes and the box reaches the full radii. With
    // 10 segments it would fall short on one axis.
    TKegel ellipse(10, 50, 20, 36);
    EXPECT_TRUE(test::IsClosed(ellipse));
    ExpectBox(ellipse, {-50, 0, -20}, {50, 10, 20});
}

TEST(Pyramide, IsTheFourSidedConeWithCornersOnTheAxes) {
    TPyramide pyramid(200, 100);
    TKegel cone(200, 100, 100, 4);
    ASSERT_EQ(pyramid.Nets.Size(), 2u);
    const TNetz* p = pyramid.Nets.First();
    const TNetz* c = cone.Nets.First();
    // Whole position lists are compared, so the vertices must agree in order too. The loop ends
    // with the shorter chain.
    for (; p && c; p = TChain<TNetz>::NextOf(p), c = TChain<TNetz>::NextOf(c))
        EXPECT_EQ(test::Positions(*p), test::Positions(*c));
    const TNetz& side = *pyramid.Nets.First();
    const TNetz& base = *pyramid.Nets.Last();
    EXPECT_EQ(side.Triangles().Size(), 4u);
    EXPECT_EQ(base.Triangles().Size(), 4u);
    // Four corners and the apex; the base below has the same four corners and its centre.
    EXPECT_EQ(test::VertexCount(side), 5u);
    EXPECT_EQ(test::VertexCount(base), 5u);
    for (const TVektor& corner :
         {TVektor(100, 0, 0), TVektor(0, 0, -100), TVektor(-100, 0, 0), TVektor(0, 0, 100)}) {
        EXPECT_TRUE(test::Contains(test::Positions(side), corner, 1e-9));
        EXPECT_TRUE(test::Contains(test::Positions(base), corner, 1e-9));
    }
    // Apex and base centre must match exactly, whereas the corners are allowed 1e-9.
    EXPECT_TRUE(test::Contains(test::Positions(side), {0, 200, 0}, 0));
    EXPECT_TRUE(test::Contains(test::Positions(base), {0, 0, 0}, 0));
}

TEST(Torus, GridRunsAroundZInBuildOrder) {
    // Different counts make a mix-up of the two directions visible: vertex (1, 0) has index 4 here
    // and would have 5 if they were swapped.
    constexpr int N = 5, M = 4;
    TTorus torus(10, 3, N, M);
    ASSERT_EQ(torus.Nets.Size(), 1u);
    const TNetz& net = *torus.Nets.First();
    // The indexing below relies on these sizes, 20 vertices and 40 triangles.
    ASSERT_EQ(test::VertexCount(net), static_cast<std::size_t>(N * M));
    ASSERT_EQ(net.Triangles().Size(), static_cast<std::size_t>(2 * N * M));
    const std::vector<TPunkt*> v = net.Vertices().Nodes();
    auto expected = [](int i, int j) {
        // theta turns about z and psi about the tube. The distance from the z axis runs from 13 at
        // psi 0 to 7 at half a turn, so vertex (0, 0) is (13, 0, 0).
        const double theta = geom::TwoPi * i / N, psi = geom::TwoPi * j / M;
        const double ring = 10 + 3 * std::cos(psi);
        return TVektor(ring * std::cos(theta), ring * std::sin(theta), 3 * std::sin(psi));
    };
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < M; ++j) {
            const TVektor& p = v[static_cast<std::size_t>(i) * M + static_cast<std::size_t>(j)]->Position;
            EXPECT_NEAR((p - expected(i, j)).Length(), 0, Tol) << i << ", " << j;
        }
    // The first quad of the list, and the last one, which wraps around in both directions.
    auto vertex = [&v](int i, int j) -> const TPunkt* {
        return v[static_cast<std::size_t>(i % N) * M + static_cast<std::size_t>(j % M)];
    };
    const std::vector<TDreieck*> t = net.Triangles().Nodes();
    // Corners are compared as pointers, so neighbouring triangles must share the vertex itself and
    // not just its position.
    auto corners = [](const TDreieck* d) { return std::array{d->Corner(0), d->Corner(1), d->Corner(2)}; };
    EXPECT_EQ(corners(t[0]), (std::array{vertex(0, 0), vertex(1, 0), vertex(0, 1)}));
    // Its diagonal runs from (0, 1) to (1, 0), against the direction in the first triangle, as a
    // closed surface needs.
    EXPECT_EQ(corners(t[1]), (std::array{vertex(1, 1), vertex(0, 1), vertex(1, 0)}));
    EXPECT_EQ(corners(t.back()), (std::array{vertex(0, 0), vertex(N - 1, 0), vertex(0, M - 1)}));
}

TEST(Torus, TubeWiderThanTheRingIsBuiltAsAClosedGrid) {
    // (The tube radius avoids a ring of radius 0, whose vertices would all coincide.)
    TTorus torus(10, 15, 8, 6);
    // The six ring radii are 25, 17.5, 2.5, -5, 2.5 and 17.5, none of them 0. A tube radius of 20
    // would give 10 - 20 / 2 = 0 at a third of a turn.
    EXPECT_EQ(test::VertexCount(*torus.Nets.First()), 48u);
    // The surface passes through itself, which this check does not notice, as it looks at edges
    // alone.
    EXPECT_TRUE(test::IsClosed(torus));
}

} // namespace
} // namespace ot
