#include "designer/generators/formula/formula.h"
#include "designer/generators/function/funktions_koerper.h"

#include "core/scene/szene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace ot {
namespace {

const TFormula::TNames HeightNames{"x", "z", "r", "w"};
const TFormula::TNames TubeNames{"s", "w", "v3", "v4"};
const TFormula::TNames ParametricF{"v1", "v2", "r", "w"};
const TFormula::TNames ParametricXyz{"v1", "v2", "F", "v4"};

const TNetz& OnlyNet(const TNetzKoerper& body) {
    EXPECT_EQ(body.Nets.Size(), 1u);
    return *body.Nets.First();
}

// The vertices in the order they were made: row by row, each row with increasing u (the net
// holds them newest first).
std::vector<TVektor> GridOrder(const TNetzKoerper& body) {
    std::vector<TVektor> out;
    for (const TPunkt& p : OnlyNet(body).Vertices()) out.insert(out.begin(), p.Position);
    return out;
}

std::unique_ptr<TFunktionsKoerper> HeightField(const char* f, double from, double to, int steps,
                                               double scale) {
    TFormula formula(f, HeightNames);
    EXPECT_TRUE(formula.IsCompiled()) << f;
    return std::make_unique<TFunktionsKoerper>(from, to, from, to, steps, steps, scale,
                                               TFunctionKind::HeightField, TFunctionFormulas{&formula});
}

TEST(FunktionsKoerperTest, GridSizeFollowsTheStepsUpToTheLimit) {
    struct {
        int Nu, Nv;
        std::size_t Vertices, Triangles;
    } const cases[] = {{300, 5, 1500, 2490}, {1, 1, 4, 2}, {0, -3, 4, 2}, {249, 249, 62500, 124002}};
    TFormula zero("0", HeightNames);
    for (const auto& c : cases) {
        TFunktionsKoerper body(-1, 1, -1, 1, c.Nu, c.Nv, 1, TFunctionKind::HeightField, {&zero});
        EXPECT_EQ(OnlyNet(body).Vertices().Size(), c.Vertices) << c.Nu << " x " << c.Nv;
        EXPECT_EQ(OnlyNet(body).Triangles().Size(), c.Triangles) << c.Nu << " x " << c.Nv;
    }
}

// One quad: the vertices newest first, the two triangles in their fixed corner order (seen
// from above, a height field's triangles turn clockwise).
TEST(FunktionsKoerperTest, OneQuadHasItsVerticesAndTrianglesInTheirFixedOrder) {
    auto body = HeightField("0", 0, 1, 1, 1);
    const TNetz& net = OnlyNet(*body);
    std::vector<TVektor> vertices;
    for (const TPunkt& p : net.Vertices()) vertices.push_back(p.Position);
    EXPECT_EQ(vertices, (std::vector<TVektor>{{1, 0, 1}, {0, 0, 1}, {1, 0, 0}, {0, 0, 0}}));
    std::vector<std::vector<TVektor>> triangles;
    for (const TDreieck& t : net.Triangles())
        triangles.push_back({t.Position(0), t.Position(1), t.Position(2)});
    EXPECT_EQ(triangles, (std::vector<std::vector<TVektor>>{{{0, 0, 1}, {0, 0, 0}, {1, 0, 0}},
                                                            {{0, 0, 1}, {1, 0, 0}, {1, 0, 1}}}));
}

TEST(FunktionsKoerperTest, HeightFieldSpansItsRangeTimesTheScale) {
    auto body = HeightField("0", -10, 10, 20, 10);
    TVektor min, max;
    body->GetBoundingBox(min, max);
    EXPECT_EQ(min, TVektor(-100, 0, -100));
    EXPECT_EQ(max, TVektor(100, 0, 100));
}

// F sees the distance r from the y axis and the angle w in (0, 2 pi], 0 on the axis itself.
TEST(FunktionsKoerperTest, HeightFieldGivesFTheDistanceAndAngleOfEachPoint) {
    auto angles = GridOrder(*HeightField("w", -1, 1, 2, 1));
    std::map<std::pair<double, double>, double> w;
    for (const TVektor& p : angles) w[{p.a, p.c}] = p.b;
    EXPECT_DOUBLE_EQ((w[{1, 0}]), geom::TwoPi);
    EXPECT_DOUBLE_EQ((w[{0, 0}]), 0);
    EXPECT_DOUBLE_EQ((w[{-1, 0}]), geom::Pi);
    EXPECT_DOUBLE_EQ((w[{0, 1}]), geom::Pi / 2);
    EXPECT_DOUBLE_EQ((w[{0, -1}]), 3 * geom::Pi / 2);
    for (const TVektor& p : GridOrder(*HeightField("r", -1, 1, 2, 1)))
        EXPECT_DOUBLE_EQ(p.b, std::sqrt(p.a * p.a + p.c * p.c));
}

// Values out of range are cut at the limit, values that are no number become 0, and a failed
// evaluation contributes 0.
TEST(FunktionsKoerperTest, CoordinatesAreClampedAndNotANumberBecomesZero) {
    struct {
        const char* F;
        double Y;
    } const cases[] = {{"2000", 15000}, {"-2000", -15000}, {"exp(1000)", 15000}, {"exp(1000)-exp(1000)", 0},
                       {"sqrt(-1)", 0}, {"1/0", 0},        {"0*exp(1000)", 0}};
    for (const auto& c : cases)
        for (const TVektor& p : GridOrder(*HeightField(c.F, -1, 1, 2, 10))) EXPECT_EQ(p.b, c.Y) << c.F;
}

TEST(FunktionsKoerperTest, SphericalPointsLieAtTheRadiusWithThePolesOnY) {
    TFormula f("10", {"w1", "w2", "v3", "v4"});
    TFunktionsKoerper body(0, geom::TwoPi, -geom::Pi / 2, geom::Pi / 2, 20, 10, 2, TFunctionKind::Spherical,
                           {&f});
    const auto points = GridOrder(body);
    for (const TVektor& p : points) EXPECT_NEAR(p.Length(), 20, 1e-9);
    EXPECT_NEAR(points.front().b, -20, 1e-9);
    EXPECT_NEAR(points.back().b, 20, 1e-9);
    // Longitude 0 lies on +z, a quarter turn on +x.
    EXPECT_NEAR(points[std::size_t{5} * 21].c, 20, 1e-9);
    EXPECT_NEAR(points[5 * 21 + 5].a, 20, 1e-9);
}

// A tube that winds around a helix: neighbouring rows around the curve lie one chord apart at
// every point, and the last row (w = 2 pi) closes on the first; no row is turned against
// the others, however the curve's frame flips between its ends.
TEST(FunktionsKoerperTest, TubeRowsAroundAHelixStayInStep) {
    TFormula f("2", TubeNames), x("5*sin(s)", TubeNames), y("5*cos(s)", TubeNames), z("10*s", TubeNames);
    constexpr int Nu = 20, Nv = 9;
    TFunktionsKoerper body(0, 10, 0, geom::TwoPi, Nu, Nv, 1, TFunctionKind::Tube, {&f, &x, &y, &z});
    const auto points = GridOrder(body);
    const double chord = 2 * 2 * std::sin(geom::TwoPi / Nv / 2);
    auto at = [&](int i, int j) { return points[std::size_t(j) * (Nu + 1) + std::size_t(i)]; };
    for (int i = 0; i <= Nu; ++i) {
        for (int j = 0; j < Nv; ++j)
            EXPECT_NEAR((at(i, j + 1) - at(i, j)).Length(), chord, 1e-6) << i << ", " << j;
        EXPECT_NEAR((at(i, Nv) - at(i, 0)).Length(), 0, 1e-9) << i;
        const TVektor centre(5 * std::sin(10.0 * i / Nu), 5 * std::cos(10.0 * i / Nu), 100.0 * i / Nu);
        EXPECT_NEAR((at(i, 0) - centre).Length(), 2, 1e-6) << i;
    }
}

// Straight curves have no bend: the cross-section takes (1, 0, 0) as second direction, or
// (0, 1, 0) for a curve within about 25.8 degrees of the x axis.
TEST(FunktionsKoerperTest, StraightTubesTakeTheFixedDirection) {
    struct {
        const char *X, *Y, *Z;
        TVektor Offset; // of the point at w = 0 from the curve
    } const cases[] = {
        {"s", "0", "0", {0, 0, 3}},      // along x: N = x cross y
        {"s", "0.4*s", "0", {0, 0, 3}},  // about 21.8 degrees from x
        {"0", "s", "0", {0, 0, -3}},     // along y: N = y cross x
        {"s", "0.5*s", "0", {0, 0, -3}}, // about 26.6 degrees from x
    };
    for (const auto& c : cases) {
        TFormula f("3", TubeNames), x(c.X, TubeNames), y(c.Y, TubeNames), z(c.Z, TubeNames);
        TFunktionsKoerper body(0, 4, 0, geom::TwoPi, 4, 4, 1, TFunctionKind::Tube, {&f, &x, &y, &z});
        const auto points = GridOrder(body);
        for (int i = 0; i <= 4; ++i) {
            const TVektor curve(x.ValueAt(i, 0, 0, 0), y.ValueAt(i, 0, 0, 0), z.ValueAt(i, 0, 0, 0));
            const TVektor d = points[std::size_t(i)] - curve;
            EXPECT_NEAR((d - c.Offset).Length(), 0, 1e-6) << c.X << ", " << c.Y << " at " << i;
        }
    }
}

// The free surface: F is computed first (with r the distance from the parameter origin), then
// x, y, z from (v1, v2, F).
TEST(FunktionsKoerperTest, ParametricSurfaceFeedsFIntoTheCoordinates) {
    TFormula f("5", ParametricF), x("f*cos(v1)", ParametricXyz), y("v2", ParametricXyz),
        z("F*sin(v1)", ParametricXyz);
    TFunktionsKoerper cylinder(0, geom::TwoPi, 0, 10, 10, 1, 10, TFunctionKind::Parametric, {&f, &x, &y, &z});
    for (const TVektor& p : GridOrder(cylinder)) EXPECT_NEAR(std::hypot(p.a, p.c), 50, 1e-9);

    TFormula r("r", ParametricF), fx("F", ParametricXyz), v1("v1", ParametricXyz), v2("v2", ParametricXyz);
    TFunktionsKoerper distance(-3, 3, -4, 4, 2, 2, 1, TFunctionKind::Parametric, {&r, &fx, &v1, &v2});
    for (const TVektor& p : GridOrder(distance)) EXPECT_DOUBLE_EQ(p.a, std::hypot(p.b, p.c));
}

TEST(FunktionsKoerperTest, SnailStartsAtTheFirstUAndRises) {
    auto snail = MakeSnail(1, 20, 10);
    const auto points = GridOrder(*snail);
    ASSERT_EQ(points.size(), 21u * 11u);
    // u = 0.1, v = -pi/2: a = atan(-pi/2), k = 2 / (a^2 + 1), s = sqrt(k^2 + (a k)^2) * 2 u.
    const double a = std::atan(-geom::Pi / 2), k = 2 / (a * a + 1),
                 s = std::sqrt(k * k + a * k * a * k) * 0.2;
    EXPECT_NEAR(points[0].b, -s + 1.2, 1e-12);
    EXPECT_NEAR(points[0].a, 0, 1e-12);
    EXPECT_NEAR(points[20].b, -s * 2 * geom::TwoPi / 0.2 + 12 * geom::TwoPi, 1e-9); // u = 2 pi
}

// The volume a surface encloses, positive when its triangles turn counter-clockwise seen from
// outside.
double SignedVolume(const TNetzKoerper& body) {
    double v = 0;
    for (const TNetz& net : body.Nets)
        for (const TDreieck& t : net.Triangles())
            v += Dot(t.Position(0), CrossProduct(t.Position(1), t.Position(2))) / 6;
    return v;
}

// The grid's corner order faces a sphere outward; the snail's shell has always faced inward and
// keeps doing so.
TEST(FunktionsKoerperTest, SphereFacesOutwardAndTheSnailInward) {
    TFormula f("10", {"w1", "w2", "v3", "v4"});
    TFunktionsKoerper sphere(0, geom::TwoPi, -geom::Pi / 2, geom::Pi / 2, 40, 20, 1, TFunctionKind::Spherical,
                             {&f});
    EXPECT_NEAR(SignedVolume(sphere), 4.0 / 3 * geom::Pi * 1000, 0.02 * 4000);
    EXPECT_LT(SignedVolume(*MakeSnail(3, 70, 10)), 0);
}

// The largest body goes through a scene file and back whole: its nets are split for the file's
// 16-bit counts, no triangle is lost and every corner lands where it was.
TEST(FunktionsKoerperTest, LargestBodySavesAndReloads) {
    TFormula f("0", ParametricF), x("v1", ParametricXyz), y("sin(v1)*cos(v2)", ParametricXyz),
        z("v2", ParametricXyz);
    auto body = std::make_unique<TFunktionsKoerper>(0, 10, 0, 10, 300, 300, 10, TFunctionKind::Parametric,
                                                    TFunctionFormulas{&f, &x, &y, &z});
    TVektor min, max;
    body->GetBoundingBox(min, max);
    TSzene scene;
    scene.AddBody(std::move(body));
    const auto path = std::filesystem::path(::testing::TempDir()) / "largest_function_body.szn";
    ASSERT_EQ(scene.Save(path), TSaveResult::Ok);
    auto back = TSzene::Load(path);
    ASSERT_TRUE(back);
    auto* mesh = dynamic_cast<TNetzKoerper*>(back->Bodies.First());
    ASSERT_TRUE(mesh);
    std::size_t triangles = 0;
    for (const TNetz& net : mesh->Nets) triangles += net.Triangles().Size();
    EXPECT_EQ(triangles, 124002u);
    TVektor min2, max2;
    mesh->GetBoundingBox(min2, max2);
    EXPECT_EQ(min2, min);
    EXPECT_EQ(max2, max);
    std::filesystem::remove(path);
}

} // namespace
} // namespace ot
