#include "designer/generators/primitives/dodekaeder.h"
#include "designer/generators/primitives/ikosaeder.h"
#include "designer/generators/primitives/oktaeder.h"
#include "designer/generators/primitives/tetraeder.h"
#include "tests/designer/generators/primitives/mesh_shape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ot {
namespace {

// The figures below are given to four decimals.
constexpr double Figure = 1e-4;

TEST(Tetraeder, StandsOnTheXYPlaneWithItsApexOnZ) {
    TTetraeder t(100);
    ASSERT_EQ(t.Nets.Size(), 1u);
    const auto points = test::Positions(*t.Nets.First());
    ASSERT_EQ(points.size(), 4u);
    for (const TVektor& p : {TVektor(0, 0, 57.3775), TVektor(66.6667, 0, -28.6888),
                             TVektor(-33.3333, 57.7350, -28.6888), TVektor(-33.3333, -57.7350, -28.6888)})
        EXPECT_TRUE(test::Contains(points, p, Figure)) << p.a << ", " << p.b << ", " << p.c;
}

TEST(Oktaeder, HasSixCornersAtTheRadius) {
    TOktaeder o(100);
    ASSERT_EQ(o.Nets.Size(), 1u);
    const auto points = test::Positions(*o.Nets.First());
    EXPECT_EQ(points.size(), 6u);
    for (const TVektor& p : points) EXPECT_NEAR(p.Length(), 100, 1e-9);
    EXPECT_TRUE(test::Contains(points, {0, 100, 0}, 0));
    EXPECT_TRUE(test::Contains(points, {0, -100, 0}, 0));
}

TEST(Ikosaeder, HasPolesOnYAndTwoRingsOfFive) {
    TIkosaeder ico(100);
    ASSERT_EQ(ico.Nets.Size(), 1u);
    const auto points = test::Positions(*ico.Nets.First());
    ASSERT_EQ(points.size(), 12u);
    int upper = 0, lower = 0;
    for (const TVektor& p : points) {
        EXPECT_NEAR(p.Length(), 100, 1e-9);
        if (std::fabs(std::fabs(p.b) - 100) < 1e-9) continue;
        EXPECT_NEAR(std::fabs(p.b), 44.7214, Figure);
        EXPECT_NEAR(std::hypot(p.a, p.c), 89.4427, Figure);
        ++(p.b > 0 ? upper : lower);
    }
    EXPECT_EQ(upper, 5);
    EXPECT_EQ(lower, 5);
    // The lower ring starts on +z, the upper one half a step on.
    EXPECT_TRUE(test::Contains(points, {0, -44.7214, 89.4427}, Figure));
    EXPECT_TRUE(test::Contains(
        points, {89.4427 * std::sin(geom::Pi / 5), 44.7214, 89.4427 * std::cos(geom::Pi / 5)}, Figure));
}

TEST(Dodekaeder, FlatFacesHaveTheirCornersOnFourRings) {
    TDodekaeder d(100, 0);
    ASSERT_EQ(d.Nets.Size(), 1u);
    const auto points = test::Positions(*d.Nets.First());
    ASSERT_EQ(points.size(), 32u);
    const double y1 = 79.4654, y2 = 18.7592, r1 = 60.7062, r2 = 98.2247;
    for (int k = 0; k < 5; ++k) {
        const double even = geom::TwoPi / 5 * k, odd = even + geom::Pi / 5;
        EXPECT_TRUE(test::Contains(points, {r1 * std::sin(odd), y1, r1 * std::cos(odd)}, Figure)) << k;
        EXPECT_TRUE(test::Contains(points, {r2 * std::sin(odd), y2, r2 * std::cos(odd)}, Figure)) << k;
        EXPECT_TRUE(test::Contains(points, {r2 * std::sin(even), -y2, r2 * std::cos(even)}, Figure)) << k;
        EXPECT_TRUE(test::Contains(points, {r1 * std::sin(even), -y1, r1 * std::cos(even)}, Figure)) << k;
    }
    // The flat faces' fan centres lie on the faces, at the face distance.
    int atFaceDistance = 0;
    for (const TVektor& p : points)
        if (std::fabs(p.Length() - y1) < Figure) ++atFaceDistance;
    EXPECT_EQ(atFaceDistance, 12);
}

TEST(Dodekaeder, FacePyramidsAddTheirVolumeOnEveryFace) {
    // Each face contributes area · (y1 + p) / 3, so the volume grows linearly with p.
    const double flat = test::SignedVolume(TDodekaeder(100, 0));
    const double y1 = 100 * std::sqrt((5 + 2 * std::sqrt(5.0)) / 15);
    for (double p : {50.0, -50.0, -79.0}) {
        SCOPED_TRACE(p);
        TDodekaeder d(100, p);
        EXPECT_TRUE(test::IsClosed(d));
        EXPECT_EQ(test::TriangleCount(d), 60u);
        EXPECT_NEAR(test::SignedVolume(d), flat * (y1 + p) / y1, 1e-6);
    }
    TDodekaeder raised(100, 50);
    EXPECT_TRUE(test::Contains(test::Positions(*raised.Nets.First()), {0, 129.4654, 0}, Figure));
}

TEST(Dodekaeder, ApexesMeetAtTheCentreOnlyWithinTheSharingTolerance) {
    // Sunk by the face distance to six decimals, the twelve apexes lie within 1e-6 of the
    // centre and share one vertex (20 corners and 1); to four decimals they stay about 5e-5
    // away, twelve apart.
    EXPECT_EQ(test::VertexCount(*TDodekaeder(100, -79.465447).Nets.First()), 21u);
    EXPECT_EQ(test::VertexCount(*TDodekaeder(100, -79.4654).Nets.First()), 32u);
}

} // namespace
} // namespace ot
