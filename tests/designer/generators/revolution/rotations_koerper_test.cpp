#include "designer/generators/revolution/rotations_koerper.h"

#include "core/mesh/netz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ot {
namespace {

// A closed support spline: the circle of radius 100 through 16 nodes.
std::unique_ptr<TSpline2D> Circle() {
    auto circle = std::make_unique<TSpline2D>();
    circle->Closed = true;
    circle->SampleCurve(16, 1);
    return circle;
}

const TNetz& OnlyNet(const TRotationsKoerper& body) {
    EXPECT_EQ(body.Nets.Size(), 1u);
    return *body.Nets.First();
}

TEST(RotationsKoerper, AFreshBodyIsAGridOnThePath) {
    TRotationsKoerper body;
    body.BuildMesh(4, 8);
    const TNetz& net = OnlyNet(body);
    EXPECT_EQ(net.Vertices().Size(), 45u);
    EXPECT_EQ(net.Triangles().Size(), 64u);
    // Without support splines every vertex lies on the path, which starts and ends at the nodes.
    TSpline3D& path = body.Path();
    path.RebuildTables();
    std::vector<TVektor> onPath;
    for (int j = 0; j <= 4; ++j) onPath.push_back(path.PointAt(j / 4.0));
    for (const TPunkt& p : net.Vertices()) {
        bool found = false;
        for (const TVektor& q : onPath) found = found || (p.Position - q).Length() < 1e-9;
        EXPECT_TRUE(found) << p.Position.a << " " << p.Position.b << " " << p.Position.c;
    }
    EXPECT_NEAR((onPath.front() - TVektor(-50, 0, 0)).Length(), 0, 1e-9);
    EXPECT_NEAR((onPath.back() - TVektor(50, 0, 0)).Length(), 0, 1e-9);
    // The closing nodes the rebuild may add are gone; the twist exists and is 0.
    EXPECT_EQ(path.NodeCount(), 2u);
    ASSERT_NE(body.TwistSpline(), nullptr);
    EXPECT_NEAR(body.TwistSpline()->PointAt(0.5).b, 0, 1e-12);
}

TEST(RotationsKoerper, StepCountsAreCutTo200) {
    TRotationsKoerper body;
    body.BuildMesh(500, 201);
    EXPECT_EQ(OnlyNet(body).Vertices().Size(), 201u * 201u);
    EXPECT_EQ(OnlyNet(body).Triangles().Size(), 80000u);
    body.BuildMesh(0, 3); // no steps at all still gives one row of cells
    EXPECT_EQ(OnlyNet(body).Triangles().Size(), 6u);
}

TEST(RotationsKoerper, ACrossSectionIsKeptOrShrinksToThePath) {
    for (bool keep : {true, false}) {
        TRotationsKoerper body;
        body.SetSupportSpline(*body.Path().FirstNode(), Circle());
        body.KeepLastSupport = keep;
        body.Prepare();
        TSpline2D& circle = *body.Path().FirstNode()->SupportSpline;
        for (double v : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            const TVektor centre = body.Path().PointAt(v);
            for (double u : {0.0, 0.1, 0.3, 0.7}) {
                const double expected = circle.PointAt(u).Length() * (keep ? 1.0 : 1.0 - v);
                EXPECT_NEAR((body.PointAt(u, v) - centre).Length(), expected, 1e-6)
                    << "keep " << keep << " u " << u << " v " << v;
            }
        }
        body.BuildMesh(6, 12);
        // The support spline's closing node is gone again.
        EXPECT_EQ(body.Path().FirstNode()->SupportSpline->NodeCount(), 16u);
    }
}

TEST(RotationsKoerper, PointsBelowTheProfileAxisTurnPastAHalfCircle) {
    TRotationsKoerper body;
    // A profile running from (100, 0) down to (0, -100): its points have y < 0.
    auto profile = std::make_unique<TSpline2D>();
    profile->AppendNode({100.0, 0.0});
    profile->AppendNode({0.0, -100.0});
    body.SetSupportSpline(*body.Path().FirstNode(), std::move(profile));
    body.KeepLastSupport = true;
    body.Prepare();
    const TVektor centre = body.Path().PointAt(0);
    const TSplineFrame frame = body.Path().GetFrameAt(0);
    const TVektor p = body.PointAt(1.0, 0) - centre;
    // (0, -100) lies at 3 pi / 2: along minus the side vector.
    EXPECT_NEAR(Dot(p, frame.Side), -100, 1e-6);
    EXPECT_NEAR(Dot(p, frame.Normal), 0, 1e-6);

    // A profile point within 0.00001 of the origin gives a surface point on the path.
    TRotationsKoerper tiny;
    auto dot = std::make_unique<TSpline2D>();
    dot->AppendNode({0.000001, 0.0});
    dot->AppendNode({0.0, 0.000001});
    tiny.SetSupportSpline(*tiny.Path().FirstNode(), std::move(dot));
    tiny.KeepLastSupport = true;
    tiny.Prepare();
    EXPECT_NEAR((tiny.PointAt(0.5, 0.3) - tiny.Path().PointAt(0.3)).Length(), 0, 1e-5);
}

} // namespace
} // namespace ot
