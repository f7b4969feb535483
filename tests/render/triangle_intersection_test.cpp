#include "render/triangle_intersection.h"

#include <gtest/gtest.h>

namespace ot {
namespace {

// A mesh of one triangle.
TTraceMesh Triangle(const TVektor& p1, const TVektor& p2, const TVektor& p3) {
    TTraceMesh mesh;
    mesh.AddTriangle(0, p1, p2, p3, CrossProduct(p2 - p1, p3 - p1).Normalized());
    return mesh;
}

TEST(TriangleIntersection, EdgesCountAsInsideAndTheOriginSurfaceDoesNot) {
    // The unit right triangle in the plane z = 0, rays straight down from z = 1.
    const TTraceMesh one = Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const TTraceTriangle tri = one[0];
    struct TCase {
        TVektor Origin, Direction;
        bool Hit;
    } cases[] = {
        {{0.25, 0.25, 1}, {0, 0, -1}, true},
        {{0, 0.5, 1}, {0, 0, -1}, true},          // u = 0, on an edge
        {{0.5, 0.5, 1}, {0, 0, -1}, true},        // u + v = 1, on the long edge
        {{0.5, 0.5000001, 1}, {0, 0, -1}, false}, // just beyond it
        {{-1e-12, 0.5, 1}, {0, 0, -1}, false},
        {{0.25, 0.25, 1e-5}, {0, 0, -1}, false}, // t = 1e-5 is at the surface the ray starts on
        {{0.25, 0.25, 2e-5}, {0, 0, -1}, true},
        {{0.25, 0.25, -1}, {0, 0, -1}, false},   // behind the origin
        {{0.25, 0.25, 1}, {1, 0, 0}, false},     // parallel to the plane
        {{0.25, 0.25, 1}, {1, 0, -1e-6}, false}, // |D . N| <= epsilon counts as parallel
    };
    for (const TCase& c : cases) {
        double t = 0;
        TVektor q;
        EXPECT_EQ(IntersectTriangle(c.Origin, c.Direction, tri, t, q), c.Hit)
            << c.Origin.a << " " << c.Origin.b;
    }
}

TEST(TriangleIntersection, DistanceIsMeasuredInUnitsOfTheDirection) {
    const TTraceMesh one = Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const TTraceTriangle tri = one[0];
    double t = 0;
    TVektor q;
    ASSERT_TRUE(IntersectTriangle({0.25, 0.25, 4}, {0, 0, -2}, tri, t, q));
    EXPECT_EQ(t, 2.0);
    EXPECT_EQ(q, TVektor(0.25, 0.25, 0));
}

TEST(TriangleIntersection, ProjectionPlaneFollowsTheTriangle) {
    // A triangle in the plane x = 3 has no extent in the xy plane and is tested in yz.
    const TTraceMesh walls = Triangle({3, 0, 0}, {3, 1, 0}, {3, 0, 1});
    const TTraceTriangle wall = walls[0];
    EXPECT_EQ(ChoosePlane(wall.E1(), wall.E2()), TTrianglePlane::YZ);
    double t = 0;
    TVektor q;
    EXPECT_TRUE(IntersectTriangle({0, 0.2, 0.2}, {1, 0, 0}, wall, t, q));
    EXPECT_EQ(t, 3.0);
    // A triangle in y = 0 is tested in xz.
    EXPECT_EQ(ChoosePlane(TVektor(0, 0, 1), TVektor(1, 0, 0)), TTrianglePlane::XZ);
    // A sliver too thin in every projection never hits.
    const TTraceMesh slivers = Triangle({0, 0, 0}, {1, 0, 0}, {0, 1e-6, 0});
    const TTraceTriangle sliver = slivers[0];
    EXPECT_EQ(ChoosePlane(sliver.E1(), sliver.E2()), TTrianglePlane::None);
    EXPECT_FALSE(IntersectTriangle({0.1, 0, 1}, {0, 0, -1}, sliver, t, q));
}

} // namespace
} // namespace ot
