/*
 * Compares vector helpers, rotation functions, rounding and coordinate frames with values worked
 * out by hand. Results that must come back untouched or exact are tested with EXPECT_EQ, and those
 * that pass through trigonometry with a tolerance. Zero-length input runs through the tests:
 * normalising, angles and frame axes have agreed substitutes for it instead of NaN. The frame
 * tests then build on the vectors, converting points, moving frames and sending one through a
 * binary block.
 */
#include "core/geometry/koord_system.h"
#include "core/geometry/vektor.h"

#include <gtest/gtest.h>

namespace ot {
namespace {

constexpr double Pi = geom::Pi;

void ExpectNear(const TVektor& v, const TVektor& w, double tol = 1e-12) {
    EXPECT_NEAR(v.a, w.a, tol);
    EXPECT_NEAR(v.b, w.b, tol);
    EXPECT_NEAR(v.c, w.c, tol);
}

TEST(Vektor, LengthNormalizeCross) {
    // A length this small counts as exactly zero, although equality below has no such threshold.
    EXPECT_EQ(TVektor(1e-19, 0, 0).Length(), 0.0);
    EXPECT_EQ(TVektor(3, 0, 4).Length(), 5.0);
    TVektor zero;
    zero.Normalize();
    EXPECT_EQ(zero, TVektor(1, 0, 0));
    TVektor2D zero2;
    zero2.Normalize();
    EXPECT_EQ(zero2, TVektor2D(1.0, 0.0));
    TVektor v(3, 0, 4);
    v.Normalize();
    ExpectNear(v, {0.6, 0, 0.8});
    EXPECT_EQ(CrossProduct({1, 0, 0}, {0, 1, 0}), TVektor(0, 0, 1));
    // Comparison is exact: a difference of 1e-15 already makes two vectors unequal.
    EXPECT_NE(TVektor(1, 0, 0), TVektor(1 + 1e-15, 0, 0));
    EXPECT_FALSE(TVektor(0, 0, 0) == TVektor(1e-300, 0, 0));
}

TEST(Vektor, AnglesAndDegenerates) {
    TVektor2D v(0.1, 0.7);
    // A cosine one rounding step above 1 would make acos return NaN, so a vector against itself
    // has to give exactly 1.
    EXPECT_EQ(CosAngle2D(v, v), 1.0);
    EXPECT_EQ(CosAngle({0, 0, 0}, {1, 0, 0}), 0.0);
    EXPECT_EQ(SinAngle({0, 0, 0}, {1, 0, 0}), 1.0);
    EXPECT_EQ(SinAngle2D({0.0, 0.0}, {1.0, 0.0}), 1.0);
    EXPECT_DOUBLE_EQ(Angle({0, 0, 0}, {1, 0, 0}), Pi / 2);
    EXPECT_DOUBLE_EQ(Angle2D({0.0, 0.0}, {1.0, 0.0}), Pi / 2);
    EXPECT_DOUBLE_EQ(Angle2D({1.0, 0.0}, {0.0, 1.0}), Pi / 2);
    // The 2D angle runs counter-clockwise over the full circle, so a quarter turn clockwise reads
    // as three quarters, not as Pi / 2.
    EXPECT_DOUBLE_EQ(Angle2D({1.0, 0.0}, {0.0, -1.0}), 3 * Pi / 2);
    EXPECT_EQ(Angle2D(v, v), 0.0);
    EXPECT_GT(SinAngle2D({1.0, 0.0}, {0.0, 1.0}), 0);
}

TEST(Vektor, Rotations) {
    auto r = RotateAboutCenter2D({1.0, 0.0}, {0.0, 0.0}, Pi / 2);
    EXPECT_NEAR(r.a, 0, 1e-15);
    EXPECT_NEAR(r.b, 1, 1e-15);
    ExpectNear(RotateXYZ({1, 0, 0}, {0, 0, Pi / 2}, {}), {0, 1, 0});
    ExpectNear(RotateXYZ({0, 1, 0}, {Pi / 2, 0, 0}, {}), {0, 0, 1});
    ExpectNear(RotateXYZ({0, 0, 1}, {0, Pi / 2, 0}, {}), {1, 0, 0});
    // Fixes the order of the turns: the one about c comes first and gives (0, 1, 0), then the one
    // about a gives (0, 0, 1). The other way round the result would be (0, 1, 0).
    ExpectNear(RotateXYZ({1, 0, 0}, {Pi / 2, 0, Pi / 2}, {}), {0, 0, 1});
    // Angles up to and including 1e-5 are skipped, which leaves the point bit for bit the same;
    // 1.1e-5 already turns it.
    EXPECT_EQ(RotateXYZ({1, 2, 3}, {1e-5, -1e-5, 1e-5}, {}), TVektor(1, 2, 3));
    EXPECT_NE(RotateXYZ({1, 2, 3}, {0, 0, 1.1e-5}, {}), TVektor(1, 2, 3));
    EXPECT_EQ(RotateAboutAxis({1, 2, 3}, 0, 2, 0.5, {}), TVektor(1, 2, 3));
    // A selector outside 1 to 3 yields the zero vector, not the unchanged point, even for angle 0.
    EXPECT_EQ(RotateAboutAxis({1, 2, 3}, 1, 0, 0, {}), TVektor());
    EXPECT_EQ(RotateAboutAxis({1, 2, 3}, 1, 4, 0, {}), TVektor());
    // Selector 3 turns a and b about (centreU, centre.b), keeping c.
    ExpectNear(RotateAboutAxis({2, 0, 7}, Pi / 2, 3, 1, {0, 0, 0}), {1, 1, 7});
    // The centre's c of 9 plays no part; the point keeps its own 5.
    ExpectNear(RotateAboutCenterXY({2, 0, 5}, {1, 0, 9}, Pi), {0, 0, 5});
}

TEST(Vektor, RoundHalfAway) {
    EXPECT_EQ(RoundHalfAway(2.5), 3);
    EXPECT_EQ(RoundHalfAway(-2.5), -3);
    EXPECT_EQ(RoundHalfAway(-0.4), 0);
    EXPECT_EQ(RoundHalfAway(0.5), 1);
}

TEST(KoordSystem, DefaultsAndConversions) {
    TRechtsKoordSystem right;
    TLinksKoordSystem left;
    EXPECT_EQ(right.WorldToLocal(1, 2, 3), TVektor(1, 2, 3));
    // The left-handed default has Z = (0, 0, -1), hence the changed sign of c.
    ExpectNear(left.WorldToLocal(1, 2, 3), {1, 2, -3});
    ExpectNear(left.LocalToWorld(left.WorldToLocal(1, 2, 3)), {1, 2, 3});
    TRechtsKoordSystem f({1, 1, 1}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1});
    EXPECT_EQ(f.X, TVektor(1, 0, 0)); // normalised: off by more than 1e-5
    TKoordSystem raw;
    EXPECT_TRUE(raw.IsEqual(right)); // the base class's default is the identity too
    raw.Origin = {1, 1, 1};
    raw.X = {2, 0, 0};
    raw.Y = {0, 1, 0};
    raw.Z = {0, 0, 1};
    // The offset from the origin is (2, 0, 0) and X has length 2, yet the local coordinate is 2,
    // neither 4 nor 1: axis length does not scale the result.
    ExpectNear(raw.WorldToLocal(3, 1, 1), {2, 0, 0});
    TRechtsKoordSystem zeroAxis({0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 1});
    EXPECT_EQ(zeroAxis.X, TVektor(1, 0, 0));
    TRechtsKoordSystem nearUnit({0, 0, 0}, {1.000001, 0, 0}, {0, 1, 0}, {0, 0, 1});
    EXPECT_EQ(nearUnit.X, TVektor(1.000001, 0, 0));
    TKoordSystem degenerate = raw;
    degenerate.Y = degenerate.X;
    TVektor huge = degenerate.WorldToLocal(5, 3, 2);
    EXPECT_TRUE(huge.IsFinite());
}

TEST(KoordSystem, EqualityTolerance) {
    TRechtsKoordSystem a, b;
    b.Origin.a = 1e-5;
    EXPECT_TRUE(a.IsEqual(b));
    b.Origin.a = 1.1e-5;
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(KoordSystem, RigidMoves) {
    TRechtsKoordSystem f;
    f.Origin = {10, 0, 0};
    f.RotateAxes({0, 0, Pi / 2});
    ExpectNear(f.X, {0, 1, 0});
    EXPECT_EQ(f.Origin, TVektor(10, 0, 0));

    TRechtsKoordSystem g;
    TVektor centre(1, 0, 0);
    g.RotateAbout({0, 0, Pi / 2}, centre);
    // The origin lies at (-1, 0, 0) from the centre; the quarter turn makes that (0, -1, 0), and
    // adding the centre gives (1, -1, 0).
    ExpectNear(g.Origin, {1, -1, 0});
    ExpectNear(g.X, {0, 1, 0});
    ExpectNear(g.Y, {-1, 0, 0});
    EXPECT_EQ(g.Z, TVektor(0, 0, 1));

    TKoordSystem h = g;
    h.Scale({2, 3, 4});
    EXPECT_TRUE(h.IsEqual(g));
    ExpectNear(g.RotatePointInFrame(g.Origin, {0.3, 0.2, 0.1}), g.Origin);
}

TEST(KoordSystem, RotateInOwnAxesKeepsLengths) {
    TRechtsKoordSystem f;
    f.X = {2, 0, 0};
    f.Y = {0, 3, 0};
    f.Z = {0, 0, 4};
    f.RotateInOwnAxes(0.3, -0.2, 0.7);
    EXPECT_NEAR(f.X.Length(), 2, 1e-9);
    EXPECT_NEAR(f.Y.Length(), 3, 1e-9);
    EXPECT_NEAR(f.Z.Length(), 4, 1e-9);
    EXPECT_NEAR(Dot(f.X, f.Y), 0, 1e-9);

    TRechtsKoordSystem id;
    id.RotateInOwnAxes(0, 0, 0);
    ExpectNear(id.X, {1, 0, 0});
    // A left-handed camera frame turned about its own axis keeps its viewing direction; the
    // turn is right-handed about the axis that completes X and Y to a right-handed frame.
    TLinksKoordSystem cam;
    cam.RotateInOwnAxes(0, 0, Pi / 2);
    ExpectNear(cam.Z, {0, 0, -1}, 1e-9);
    // X cross Y is (0, 0, 1) here while Z is its opposite. A turn about Z itself would send X to
    // (0, -1, 0).
    ExpectNear(cam.X, {0, 1, 0}, 1e-9);
    ExpectNear(cam.Y, {-1, 0, 0}, 1e-9);
}

TEST(KoordSystem, BlockLayout) {
    TLinksKoordSystem f;
    f.Origin = {1, 2, 3};
    TBinaryWriter out;
    f.Write(out);
    ASSERT_EQ(out.Size(), TKoordSystem::BlockSize);
    EXPECT_EQ(out.Bytes()[0], 0xDE);
    EXPECT_EQ(out.Bytes()[1], 0x38);
    TRechtsKoordSystem back;
    TBinaryReader in(out.Bytes());
    back.Read(in);
    EXPECT_TRUE(in.Ok());
    EXPECT_EQ(back.Origin, TVektor(1, 2, 3));
    // Reading replaces the axes too, so a right-handed object takes over the left-handed Z of the
    // block.
    EXPECT_EQ(back.Z, TVektor(0, 0, -1));
}

} // namespace
} // namespace ot
