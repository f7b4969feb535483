// The geometry of the light, camera and mapping handles: their points in each view, the strict
// hit tests and their order, and what a drag step does to the object, degenerate steps included.

#include "core/mesh/netz.h"
#include "core/scene/kamera.h"
#include "core/scene/lichtquelle.h"
#include "designer/views/camera_handle.h"
#include "designer/views/light_handle.h"
#include "designer/views/mapping_handle.h"
#include "designer/views/tool_hints.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ot {
namespace {

// Eps is for single numbers; the vector comparisons below allow 1e-7.
constexpr double Eps = 1e-9;
// Turns degrees into radians: 30 * Deg is about 0.5236. The light's BeamAngle is in radians, while
// the camera's SetViewAngle takes degrees.
constexpr double Deg = geom::Pi / 180.0;

// Sets the view and zoom only; every other field keeps its default, and a test that needs a depth
// shift sets it itself.
TViewMapping View(TView v, double zoom = 1.0) {
    TViewMapping m;
    m.View = v;
    m.Zoom = zoom;
    return m;
}

void ExpectNear(const TVektor2D& got, const TVektor2D& want, const char* what = "") {
    EXPECT_NEAR(got.a, want.a, 1e-7) << what;
    EXPECT_NEAR(got.b, want.b, 1e-7) << what;
}

void ExpectNear(const TVektor& got, const TVektor& want, const char* what = "") {
    EXPECT_NEAR(got.a, want.a, 1e-7) << what;
    EXPECT_NEAR(got.b, want.b, 1e-7) << what;
    EXPECT_NEAR(got.c, want.c, 1e-7) << what;
}

TEST(HandleHints, NumbersAreRoundedHalfUpTowardZeroWithSignAndFourDigits) {
    struct TCase {
        double Value;
        const char* Text;
    };
    // The results match adding 0.5 and cutting off the fraction: -1.7 becomes -1.2 and then -1,
    // while -0.6 becomes -0.1 and then 0 with a plus sign. Four digits are a minimum, so 12345
    // keeps five, and huge values stop at the limits of a signed 16-bit number.
    const TCase cases[] = {{100, "+0100"},   {-1.7, "-0001"},     {0.4, "+0000"},  {-0.6, "+0000"},
                           {179.6, "+0180"}, {12345.2, "+12345"}, {1e9, "+32767"}, {-1e9, "-32768"}};
    for (const auto& c : cases) EXPECT_EQ(SignedHintNumber(c.Value), c.Text) << c.Value;
    // The same rounding turns -2 into -0001, since -2 + 0.5 = -1.5 is cut to -1.
    EXPECT_EQ(HintPoint("Kameraposition", {1, -2, 300}), "Kameraposition: +0001 : -0001 : +0300");
    EXPECT_EQ(HintDegrees("Leuchtwinkel", 2 * (geom::Pi / 2) * 180 / geom::Pi), "Leuchtwinkel: +0180 Grad");
}

TEST(HandlePoints, AreHitStrictlyWithinFivePixels) {
    // The tolerance is in pixels, so in world units it shrinks with the zoom: 5 / 4 = 1.25 at zoom
    // 4, and 10 at zoom 0.5. These quotients are exact in binary, so rounding cannot blur the test
    // of the border.
    for (double zoom : {0.5, 1.0, 4.0}) {
        const TVektor2D p{10.0, 20.0};
        // Both coordinates are off by 4.99 pixels, about 7.06 along the diagonal, and it still
        // hits: each axis is tested on its own, giving a square and not a circle.
        EXPECT_TRUE(HitsHandlePoint({10 + 4.99 / zoom, 20 - 4.99 / zoom}, p, zoom));
        EXPECT_FALSE(HitsHandlePoint({10 + 5 / zoom, 20.0}, p, zoom)) << "exactly 5 pixels is out";
        EXPECT_FALSE(HitsHandlePoint({10.0, 20 - 5 / zoom}, p, zoom));
    }
}

// ---- lights

TEST(LightHandle, PointsFollowTheViewWithoutDepthShift) {
    TLichtquelle light; // at (90, 90, 90) aiming along (-40, -40, -40)
    light.Range = 30;
    light.BeamAngle = 30 * Deg;
    TLightHandle h(light);
    // The aim has three equal components, so a range of 30 moves each coordinate by 30 / sqrt(3),
    // about 17.32, and the range point lies near 72.68.
    const double r = 30 / std::sqrt(3.0);
    struct TCase {
        TView View;
        TVektor2D S, A, R;
    };
    // Position and aim are the same along every axis, so all three views expect the same points;
    // the reference point is 90 - 40 = 50.
    const TCase cases[] = {
        {TView::XY, {90.0, 90.0}, {50.0, 50.0}, {90 - r, 90 - r}},
        {TView::YZ, {90.0, 90.0}, {50.0, 50.0}, {90 - r, 90 - r}},
        {TView::XZ, {90.0, 90.0}, {50.0, 50.0}, {90 - r, 90 - r}},
    };
    for (const auto& c : cases) {
        const TLightPoints pt = h.Points(c.View);
        ExpectNear(pt.Position, c.S, "position");
        ExpectNear(pt.Reference, c.A, "reference");
        ExpectNear(pt.Range, c.R, "range");
        // The edges lie at the reference point's distance, turned by the half angle either way.
        const TVektor2D a = pt.Reference - pt.Position, plus = pt.BeamPlus - pt.Position;
        EXPECT_NEAR(plus.Length(), a.Length(), 1e-9);
        // The arguments swap places between the two edges: turning from the minus edge to the
        // reference point and on to the plus edge goes the same way, 30 degrees each time.
        EXPECT_NEAR(Angle2D(a, plus), 30 * Deg, 1e-9);
        EXPECT_NEAR(Angle2D(pt.BeamMinus - pt.Position, a), 30 * Deg, 1e-9);
    }
    // A view with depth shift shows the handle where the light is.
    TViewMapping oblique = View(TView::XY);
    // The light has a depth of 90 in this view, yet its handle is still pressed at the unshifted
    // (90, 90).
    oblique.DepthFactor = TViewMapping::ObliqueFactor;
    EXPECT_EQ(h.PressTarget({90.0, 90.0}, oblique), TLightDrag::Position);
}

TEST(LightHandle, PressPrefersTheReferencePointHoverThePosition) {
    TLichtquelle light;
    light.SetPosition(0, 0, 0);
    light.SetAimVector(2, 1, 0.5); // reference point within 5 pixels of the position
    TLightHandle h(light);
    const TViewMapping m = View(TView::XY);
    // (1, 0.5) is within 5 pixels of both the position (0, 0) and the reference point (2, 1), so
    // only the order of the tests decides. The press favours the reference point; the hover names
    // the position.
    EXPECT_EQ(h.PressTarget({1.0, 0.5}, m), TLightDrag::Reference);
    EXPECT_EQ(h.HoverTarget({1.0, 0.5}, m), TLightDrag::Position);

    // The range point and the edges are pressable only with their switches on; hovered always.
    TLichtquelle far;
    far.SetPosition(0, 0, 0);
    far.SetAimVector(100, 0, 0);
    far.Range = 50;
    far.BeamAngle = 45 * Deg;
    TLightHandle g(far);
    // With the aim along +x and 45 degrees, the minus edge ends near (70.7, -70.7), as far from
    // the light as the reference point.
    const TVektor2D range{50.0, 0.0}, edge{100 * std::cos(45 * Deg), -100 * std::sin(45 * Deg)};
    EXPECT_EQ(g.PressTarget(range, m), TLightDrag::None);
    EXPECT_EQ(g.HoverTarget(range, m), TLightDrag::Range);
    EXPECT_EQ(g.PressTarget(edge, m), TLightDrag::None);
    EXPECT_EQ(g.HoverTarget(edge, m), TLightDrag::BeamMinus);
    // The handle was made before these switches were set and still obeys them, so it reads the
    // light's current state at each press.
    far.RangeLimit = far.Spot = true;
    EXPECT_EQ(g.PressTarget(range, m), TLightDrag::Range);
    EXPECT_EQ(g.PressTarget(edge, m), TLightDrag::BeamMinus);
}

TEST(LightHandle, StepsMoveAimRangeAndBeam) {
    TLichtquelle light;
    light.SetPosition(0, 0, 0);
    light.SetAimVector(0, 0, 100); // along z: in the side view (z, y) it points right
    light.Range = 40;
    TLightHandle h(light);

    ASSERT_TRUE(h.Step(TLightDrag::Position, {0.0, 0.0}, {3.0, 4.0}, TView::YZ));
    // In this view the first coordinate is z and the second y, so a step of (3, 4) adds 3 to z and
    // 4 to y.
    ExpectNear(light.GetPosition(), {0, 4, 3}, "the side view moves z and y");
    ASSERT_TRUE(h.Step(TLightDrag::Reference, {103.0, 4.0}, {103.0, 104.0}, TView::YZ));
    // The reference point is position plus aim. Dragging it up by 100 turns the aim (0, 0, 100)
    // into (0, 100, 100).
    ExpectNear(light.GetAimVector(), {0, 100, 100}, "the reference point follows, the position stays");
    ExpectNear(light.GetPosition(), {0, 4, 3});

    // A range drag may leave the aim line; the release puts the point back at the distance reached.
    ASSERT_TRUE(h.Step(TLightDrag::Range, {0.0, 0.0}, {0.0, 20.0}, TView::XY));
    // Read before settling: SettleRange may change the direction of the range vector but must keep
    // this length.
    const double reached = light.Range;
    EXPECT_NEAR(reached, h.RangeVector().Length(), Eps);
    h.SettleRange();
    ExpectNear(h.RangeVector(), light.GetAimVector().Normalized() * reached, "back on the aim line");

    // The beam edge: the angle at the position between the reference point and the mouse.
    TLichtquelle spot;
    spot.SetPosition(0, 0, 0);
    spot.SetAimVector(100, 0, 0);
    TLightHandle s(spot);
    ASSERT_TRUE(s.Step(TLightDrag::BeamPlus, {0.0, 0.0}, {50.0, 50.0}, TView::XY));
    // The mouse at (50, 50) is 45 degrees off the line to the reference point at (100, 0). The
    // expected angle follows from the current mouse point alone, not from where the step began.
    EXPECT_NEAR(spot.BeamAngle, 45 * Deg, 1e-9);
    ASSERT_TRUE(s.Step(TLightDrag::BeamPlus, {0.0, 0.0}, {-10.0, 0.0}, TView::XY));
    // A mouse straight behind the light gives the full half turn, which a beam accepts, unlike the
    // camera's view angle further down.
    EXPECT_NEAR(spot.BeamAngle, geom::Pi, 1e-9);
    EXPECT_FALSE(s.Step(TLightDrag::BeamPlus, {0.0, 0.0}, {0.0, 0.0}, TView::XY)) << "on the position";
    EXPECT_NEAR(spot.BeamAngle, geom::Pi, 1e-9) << "a degenerate step changes nothing";
    // A light seen end-on has its reference point on its position in that view.
    EXPECT_FALSE(s.Step(TLightDrag::BeamPlus, {0.0, 0.0}, {5.0, 5.0}, TView::YZ));
    // The reference point cannot be dragged onto the light.
    EXPECT_FALSE(s.Step(TLightDrag::Reference, {100.0, 0.0}, {0.0, 0.0}, TView::XY));
    // The refused drag would have made the aim (0, 0, 0), which has no direction, so the old aim
    // must survive whole.
    ExpectNear(spot.GetAimVector(), {100, 0, 0});
}

TEST(LightHandle, StateCopyTakesValuesNotLinks) {
    TLichtquelle a, b, parent;
    a.SetPosition(1, 2, 3);
    a.SetAimVector(0, -5, 0);
    a.Color = {0.1, 0.2, 0.3};
    a.Spot = a.RangeLimit = a.Active = true;
    a.BeamAngle = 0.3;
    a.Range = 77;
    a.Name = "A";
    // Gives the source a parent, so that a copied link would show up in b.
    ASSERT_TRUE(parent.Hierarchy.AddChild(&a.Hierarchy));
    CopyLightState(a, b);
    EXPECT_EQ(b.GetPosition(), a.GetPosition());
    EXPECT_EQ(b.GetAimVector(), a.GetAimVector());
    EXPECT_EQ(b.Frame.Origin, a.Frame.Origin);
    EXPECT_EQ(b.Color, a.Color);
    EXPECT_TRUE(b.Spot && b.RangeLimit && b.Active);
    EXPECT_EQ(b.BeamAngle, 0.3);
    EXPECT_EQ(b.Range, 77);
    EXPECT_EQ(b.Name, TKoerper::DefaultName) << "the copy is no second light";
    EXPECT_EQ(b.Hierarchy.Parent(), nullptr);
    EXPECT_EQ(b.Next, nullptr);
}

// ---- the camera

TEST(CameraHandle, NewCameraShowsItsConeAndLimits) {
    TKamera camera; // (100, 100, 100) aiming at the origin, 46 degrees, limits 25 and 50
    TCameraHandle h(camera);
    const TCameraPoints pt = h.Points(TView::XY);
    ExpectNear(pt.Position, {100.0, 100.0});
    ExpectNear(pt.Reference, {0.0, 0.0});
    const TVektor2D a = pt.Reference - pt.Position;
    // The view angle of 46 degrees opens half to each side, so each edge is 23 degrees from the
    // line of sight.
    EXPECT_NEAR(Angle2D(a, pt.Edge1 - pt.Position), 23 * Deg, 1e-9);
    EXPECT_NEAR(Angle2D(pt.Edge2 - pt.Position, a), 23 * Deg, 1e-9);
    // The line of sight is 100 * sqrt(3) long, but this view shows only 100 * sqrt(2) of it. The
    // limits shrink by the same ratio, about 0.816: 25 appears as 20.4 and 50 as 40.8.
    const double factor = std::sqrt(2.0) * 100 / (std::sqrt(3.0) * 100);
    EXPECT_NEAR((pt.Near - pt.Position).Length(), 25 * factor, 1e-9);
    EXPECT_NEAR((pt.Far - pt.Position).Length(), 50 * factor, 1e-9);

    const TViewMapping m = View(TView::XY);
    EXPECT_EQ(h.PressTarget(pt.Far, m), TCameraDrag::Far);
    // Switching depth of field off ends pressing but not hit testing: HitsAny still reports the
    // point.
    camera.DepthOfField = false;
    EXPECT_EQ(h.PressTarget(pt.Far, m), TCameraDrag::None) << "no limits without depth of field";
    EXPECT_TRUE(h.HitsAny(pt.Far, m)) << "though the pointer still counts as on a handle";
}

TEST(CameraHandle, LimitsKeepTheirOrderAndTheViewAngleStaysBelowAHalfTurn) {
    TKamera camera;
    camera.SetPosition(0, 0, 0);
    camera.SetAimVector(100, 0, 0);
    camera.DepthNear = 20;
    camera.DepthFar = 40;
    TCameraHandle h(camera);
    // A refused step leaves the limit where it was and does not clamp it: near stays at 20, not
    // just below 40.
    EXPECT_FALSE(h.Step(TCameraDrag::Near, {20.0, 0.0}, {45.0, 0.0}, TView::XY)) << "near may not reach far";
    EXPECT_EQ(camera.DepthNear, 20);
    ASSERT_TRUE(h.Step(TCameraDrag::Near, {20.0, 0.0}, {30.0, 0.0}, TView::XY));
    EXPECT_NEAR(camera.DepthNear, 30, Eps);
    EXPECT_FALSE(h.Step(TCameraDrag::Far, {40.0, 0.0}, {25.0, 0.0}, TView::XY)) << "far may not reach near";
    EXPECT_NEAR(camera.DepthFar, 40, Eps);

    for (TCameraDrag edge : {TCameraDrag::Edge1, TCameraDrag::Edge2}) {
        // Set back for each edge, so that the 90 degrees of the second cannot be left over from
        // the first.
        camera.SetViewAngle(46);
        ASSERT_TRUE(h.Step(edge, {}, {100.0, 100.0}, TView::XY));
        // The mouse is 45 degrees off the line of sight, and the view angle is twice that,
        // whichever edge is dragged.
        EXPECT_NEAR(camera.GetViewAngle(), 90, 1e-9);
        EXPECT_FALSE(h.Step(edge, {}, {-100.0, 1.0}, TView::XY)) << "behind the camera";
        // 90 degrees to the side doubles to 180, which is already refused; the point before it,
        // almost straight behind, would give nearly 360.
        EXPECT_FALSE(h.Step(edge, {}, {0.0, 100.0}, TView::XY)) << "a half turn";
        EXPECT_FALSE(h.Step(edge, {}, {100.0, 0.0}, TView::XY)) << "on the line of sight";
        EXPECT_FALSE(h.Step(edge, {}, {0.0, 0.0}, TView::XY)) << "on the camera";
        EXPECT_NEAR(camera.GetViewAngle(), 90, 1e-9);
    }
    // Seen end-on the camera's line of sight has no direction in the view.
    EXPECT_FALSE(h.Step(TCameraDrag::Edge1, {}, {5.0, 5.0}, TView::YZ));

    // The limits return onto a turned line of sight at their distances.
    ASSERT_TRUE(h.Step(TCameraDrag::Reference, {100.0, 0.0}, {0.0, 100.0}, TView::XY));
    // The drag turned the aim from (100, 0, 0) to (0, 100, 0). Settling puts both limits on the
    // new line at their old distances, 30 and 40.
    h.SettleLimits(TCameraDrag::Reference);
    ExpectNear(h.NearOffset(), {0, 30, 0});
    ExpectNear(h.FarOffset(), {0, 40, 0});
    ASSERT_TRUE(h.Step(TCameraDrag::Position, {0.0, 0.0}, {10.0, 5.0}, TView::XZ));
    ExpectNear(camera.GetPosition(), {10, 0, 5}, "the top view moves x and z");
}

// ---- the mapping placement

TEST(MappingHandle, CentresOnTheNetAndDragsOriginAndAxis) {
    TNetz net;
    net.AddTriangle({0, 0, 0}, {40, 0, 0}, {0, 20, 6}, false);
    TMappingHandle h(net);
    // The net spans 40 by 20 in x and y, so the centre is (20, 10) and the radius 40 / 2 + 5 = 25.
    // The height of 6 has no part in either.
    ExpectNear(h.Centre(), {20.0, 10.0});
    EXPECT_NEAR(h.Radius(), 25, Eps) << "largest half extent plus 5";
    // The end of the line is the centre plus the radius along x, then half a unit further on both
    // axes: 20 + 25 + 0.5 and 10 + 0.5.
    ExpectNear(h.LineEnd(), {45.5, 10.5});

    // Off by 4.9 on both axes and still a hit, so here too each axis is tested on its own, but in
    // world units without a zoom.
    EXPECT_EQ(h.PressTarget({24.9, 5.1}), TMappingDrag::Origin);
    EXPECT_EQ(h.PressTarget({25.0, 10.0}), TMappingDrag::None) << "5 world units is out";
    EXPECT_EQ(h.PressTarget({45.5, 14.0}), TMappingDrag::Axis);

    h.Step(TMappingDrag::Origin, {20.0, 10.0}, {23.0, 8.0});
    ExpectNear(net.Material.Texture.Placement.Frame.Origin, {3, -2, 0}, "moved by (3, -2)");
    // Read again after the origin drag, so that the axis drag is measured from the current centre.
    const TVektor2D m = h.Centre();
    h.Step(TMappingDrag::Axis, {}, {m.a, m.b + 50});
    // The mouse is 50 from the centre, twice the radius of 25, which gives the scale 2.
    EXPECT_NEAR(h.Scale, 2.0, Eps);
    ExpectNear(net.Material.Texture.Placement.Frame.X, {0, 1, 0}, "the axis points at the mouse");
}

} // namespace
} // namespace ot
