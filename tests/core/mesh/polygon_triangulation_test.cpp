/*
 * Checks how a flat outline in space becomes triangles and how it is extruded into a solid. The
 * outline is projected to two dimensions by dropping an axis, and segment and diagonal tests on
 * the projected points tell which cuts are valid; these helpers are also tested directly here. The
 * larger tests avoid fixing a particular set of triangles: they compare counts, total area and
 * winding, which hold for any correct division of the outline.
 */
#include "core/mesh/polygon_triangulation.h"

#include "core/mesh/netz.h"

#include <gtest/gtest.h>

#include <vector>

namespace ot {
namespace {

// Has a part along every axis, so its dot product with the normal of an outline in the xy or xz
// plane is not zero.
const TVektor EditorFacing{1, -1, 1};

// Half the length of the edge cross product; unsigned, so winding has to be checked separately.
double Area(const TDreieck& t) {
    return CrossProduct(t.Position(1) - t.Position(0), t.Position(2) - t.Position(0)).Length() / 2;
}

// The normal of every triangle points to +z (or -z): the triangulation keeps one winding.
int FacingSign(const TNetz& net) {
    // Stays 0 for an empty net, and 0 is also the answer for mixed windings, so a caller testing
    // for non-zero rules out both. Only z is looked at, which suits outlines in the xy plane.
    int sign = 0;
    for (const TDreieck& t : net.Triangles()) {
        double z = CrossProduct(t.Position(1) - t.Position(0), t.Position(2) - t.Position(0)).c;
        int s = z > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return 0;
        sign = s;
    }
    return sign;
}

TEST(PolygonTriangulation, SmallOutlines) {
    const std::vector<TVektor> triangle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    TNetz one;
    ASSERT_TRUE(TriangulatePolygon(one, triangle, EditorFacing));
    ASSERT_EQ(one.Triangles().Size(), 1u);
    const TDreieck& t = *one.Triangles().First();
    EXPECT_EQ(t.Position(0), triangle[2]); // reverse outline order
    EXPECT_EQ(t.Position(2), triangle[0]);

    const std::vector<TVektor> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    TNetz two;
    ASSERT_TRUE(TriangulatePolygon(two, square, EditorFacing));
    EXPECT_EQ(two.Triangles().Size(), 2u);
    // Four vertices for six triangle corners: both ends of the diagonal are shared.
    EXPECT_EQ(two.Vertices().Size(), 4u);
    EXPECT_NE(FacingSign(two), 0);

    TNetz none;
    EXPECT_FALSE(TriangulatePolygon(none, std::span(square).first(2), EditorFacing));
    // The edges (0, 0)-(1, 1) and (1, 0)-(0, 1) cross at (0.5, 0.5).
    const std::vector<TVektor> bowTie{{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}};
    EXPECT_FALSE(TriangulatePolygon(none, bowTie, EditorFacing));
    // A corner entered twice leaves a part without a valid diagonal: refused, nothing added.
    const std::vector<TVektor> doubled{{0, 1, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 2, 0}};
    EXPECT_FALSE(TriangulatePolygon(none, doubled, EditorFacing));
    // The same net went through all three refusals, so this also shows that none of them left
    // triangles behind.
    EXPECT_TRUE(none.Triangles().Empty());
}

TEST(PolygonTriangulation, ConcaveOutlinesStayInside) {
    // An outline of n corners gives n - 2 triangles: 4 for the six corners of the L, 10 for the
    // twelve of the comb. The comb's area is a 5 x 1 base plus three teeth of 1 x 2, 11 in total.
    struct TCase {
        std::vector<TVektor> outline;
        std::size_t triangles;
        double area;
    } cases[] = {
        // An L, counter-clockwise and clockwise, in the xy plane.
        {{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, 4, 3},
        {{{0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}}, 4, 3},
        // A comb in the xz plane, seen so that the facing guess is wrong at first.
        {{{0, 0, 0},
          {5, 0, 0},
          {5, 0, 3},
          {4, 0, 3},
          {4, 0, 1},
          {3, 0, 1},
          {3, 0, 3},
          {2, 0, 3},
          {2, 0, 1},
          {1, 0, 1},
          {1, 0, 3},
          {0, 0, 3}},
         10,
         11},
    };
    for (const auto& c : cases) {
        TNetz net;
        ASSERT_TRUE(TriangulatePolygon(net, c.outline, EditorFacing));
        EXPECT_EQ(net.Triangles().Size(), c.triangles);
        // The areas are summed without sign, so a triangle outside the outline or on top of
        // another one pushes the sum above the expected value.
        double area = 0;
        for (const TDreieck& t : net.Triangles()) area += Area(t);
        EXPECT_NEAR(area, c.area, 1e-9); // no triangle outside, none overlapping
        // One winding throughout.
        TVektor first;
        for (const TDreieck& t : net.Triangles()) {
            TVektor n = CrossProduct(t.Position(1) - t.Position(0), t.Position(2) - t.Position(0));
            // The zero vector means "not set yet"; the first triangle's normal becomes the
            // reference, which works in any plane.
            if (first == TVektor()) first = n;
            EXPECT_GT(Dot(n, first), 0);
        }
    }
}

TEST(PolygonTriangulation, Extrusion) {
    const std::vector<TVektor> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // Extruding up and down swaps which cap faces outwards, so the winding has to follow the sign
    // of dz.
    for (double dz : {2.0, -2.0}) {
        TNetz bottom, sides, top;
        ASSERT_TRUE(ExtrudePolygon(square, EditorFacing, {0, 0, dz}, bottom, sides, top));
        EXPECT_EQ(bottom.Triangles().Size(), 2u);
        EXPECT_EQ(top.Triangles().Size(), 2u);
        // Two triangles for each of the four outline edges.
        EXPECT_EQ(sides.Triangles().Size(), 8u);
        // The solid is convex, so a normal points outwards exactly when it points away from this
        // centre.
        const TVektor centre{0.5, 0.5, dz / 2};
        for (const TNetz* net : {&bottom, &sides, &top})
            for (const TDreieck& t : net->Triangles()) {
                TVektor n = CrossProduct(t.Position(1) - t.Position(0), t.Position(2) - t.Position(0));
                TVektor mid = (t.Position(0) + t.Position(1) + t.Position(2)) / 3.0;
                EXPECT_GT(Dot(n, mid - centre), 0) << dz; // outward
            }
    }
    TNetz same;
    const std::vector<TVektor> bowTie{{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}};
    EXPECT_FALSE(ExtrudePolygon(bowTie, EditorFacing, {0, 0, 1}, same, same, same));
    // One net may take all three parts. With shared corners the 2 + 8 + 2 triangles need only the
    // 8 corners of the cube, and the count shows that the refused bow tie added nothing.
    ASSERT_TRUE(ExtrudePolygon(square, EditorFacing, {0, 0, 1}, same, same, same));
    EXPECT_EQ(same.Triangles().Size(), 12u);
    EXPECT_EQ(same.Vertices().Size(), 8u);
}

TEST(PolygonTriangulation, ProjectionDropsTheNormalsLargestAxis) {
    const std::vector<TVektor> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    auto p = ProjectPolygon(square);
    // The length is twice the area of the unit square, and the sign is opposite to the right-hand
    // rule: this outline runs counter-clockwise seen from +z.
    EXPECT_EQ(p.Normal, TVektor(0, 0, -2));
    EXPECT_EQ(p.Points[2].Projected, TVektor2D(1.0, 1.0));
    // Source points into the caller's outline, so the outline must outlive the projection.
    EXPECT_EQ(p.Points[2].Source, &square[2]);
    const std::vector<TVektor> wall{{0, 0, 0}, {0, 1, 0}, {0, 1, 1}};
    auto w = ProjectPolygon(wall);
    EXPECT_EQ(w.Points[2].Projected, TVektor2D(1.0, 1.0)); // x dropped: (y, z)
    EXPECT_EQ(ProjectToPlane(TProjectionAxis::Y, {1, 2, 3}), TVektor2D(1.0, 3.0));
}

TEST(PolygonTriangulation, SegmentTests) {
    // Touching at an end point does not count as crossing unless the segments are also collinear.
    // A collinear overlap without a common end is not reported either, so the function is no
    // general overlap test.
    struct TCase {
        TVektor2D a, b, c, d;
        bool crosses;
    } cases[] = {
        {{0.0, 0.0}, {2.0, 2.0}, {0.0, 2.0}, {2.0, 0.0}, true},
        {{0.0, 0.0}, {1.0, 1.0}, {1.0, 1.0}, {2.0, 0.0}, false}, // meet at an end point
        {{0.0, 0.0}, {2.0, 0.0}, {1.0, 0.0}, {3.0, 0.0}, false}, // collinear overlap, no shared end
        {{0.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {2.0, 0.0}, true},  // collinear, shared end
        {{0.0, 0.0}, {1.0, 0.0}, {0.5, 0.1}, {0.5, 1.0}, false}, // would cross beyond the end
        {{0.0, 0.0}, {1.0, 0.0}, {5.0, 5.0}, {6.0, 6.0}, false}, // boxes apart
    };
    for (const auto& c : cases) EXPECT_EQ(SegmentsIntersect2D(c.a, c.b, c.c, c.d), c.crosses);
    // The boxes may lie slightly apart: a gap of 0.000005 still counts as overlap, one of 0.00002
    // does not.
    EXPECT_TRUE(BoxesOverlap2D({0.0, 0.0}, {1.0, 1.0}, {1.000005, 0.0}, {2.0, 1.0}));
    EXPECT_FALSE(BoxesOverlap2D({0.0, 0.0}, {1.0, 1.0}, {1.00002, 0.0}, {2.0, 1.0}));
}

TEST(PolygonTriangulation, DiagonalTests) {
    std::vector<TPolygonPoint> points;
    const TVektor2D square[] = {{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}; // counter-clockwise
    for (const auto& p : square) points.push_back({nullptr, p});
    TPolygonPoint outside{nullptr, {-1.0, -1.0}};
    // The refs point into the points vector, so it must not grow from here on.
    TPolygonRefs refs = MakePolygonRefs(points);
    TPolygonRef away{&outside};
    using O = TPolygonOrientation;
    // At corner (0, 0) the square's angle spans from +x to +y: (1, 1) lies within it, (-1, -1)
    // does not. Reading the same order as clockwise makes the other side the inside, so both
    // answers flip.
    EXPECT_TRUE(IsDiagonalInsideAngle(refs[0], refs[2], refs, O::CounterClockwise));
    EXPECT_FALSE(IsDiagonalInsideAngle(refs[0], away, refs, O::CounterClockwise));
    EXPECT_FALSE(IsDiagonalInsideAngle(refs[0], refs[2], refs, O::Clockwise));
    EXPECT_TRUE(IsDiagonalInsideAngle(refs[0], away, refs, O::Clockwise));
    EXPECT_TRUE(IsDiagonalInsideAngle(refs[0], refs[1], refs, O::CounterClockwise)); // along an edge

    // The diagonal meets edges at its own two ends, which must not count as a crossing.
    EXPECT_FALSE(DiagonalCrossesPolygon(refs[0], refs[2], refs));
    EXPECT_FALSE(PolygonSelfIntersects(refs));
    // Only the refs change places; the points stay put. The order is now (0, 0), (1, 1), (1, 0),
    // (0, 1).
    std::swap(refs[1], refs[2]); // now a bow tie
    EXPECT_TRUE(PolygonSelfIntersects(refs));

    // The copy includes both ends and wraps past the end of the list, which is how a diagonal
    // splits an outline into two parts that each keep it as an edge.
    TPolygonRefs part = CopyPolygonPart(refs[3], refs[1], refs);
    ASSERT_EQ(part.size(), 3u); // 3, 0, 1 cyclically
    EXPECT_EQ(part[0].Point, refs[3].Point);
    EXPECT_EQ(part[2].Point, refs[1].Point);
}

} // namespace
} // namespace ot
