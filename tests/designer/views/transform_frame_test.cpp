// The transform frame's geometry: fitting the box into a view, the handles and their hit tests,
// the previews of the drags and what each drag hands to its window.

#include "designer/views/transform_frame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ot {
namespace {

// Tolerance for factors and angles. Handle positions and rectangle sizes are compared with the
// coarser 1e-7.
constexpr double Eps = 1e-9;

// A mapping for one of the three views. The half sizes match the 400 by 300 picture of the drawing
// test. Reference stays unset here, so a test that checks the scaling anchor has to fill it in.
TViewMapping View(TView v, double zoom = 1.0) {
    TViewMapping m;
    m.View = v;
    m.Zoom = zoom;
    m.HalfWidth = 200;
    m.HalfHeight = 150;
    m.ScrollX = m.ScrollY = 16383;
    return m;
}

// A frame around (0..100, 0..50) in the view's plane, its pivot the view pivot.
TTransformFrame Fitted(const TViewMapping& m, TVektor lo = {0, 0, 0}, TVektor hi = {100, 50, 20}) {
    TTransformFrame f;
    // The box goes in before the pivot, because SetViewPivot centres the pivot on the box last
    // given. With the default corners the pivot is (50, 25, 10), seen at (50, 25) in the XY view.
    f.SetBox(lo, hi, false, m);
    f.SetViewPivot(m.View);
    f.Visible = true;
    return f;
}

void ExpectNear(const TVektor2D& got, const TVektor2D& want, const char* what) {
    EXPECT_NEAR(got.a, want.a, 1e-7) << what;
    EXPECT_NEAR(got.b, want.b, 1e-7) << what;
}

TEST(TransformFrame, BoxFitsTheViewAndWidensFlatExtents) {
    const TViewMapping xy = View(TView::XY);
    TTransformFrame f;
    f.SetBox({5, 7, 1}, {5, 7, 1}, false, xy);
    EXPECT_EQ(f.Shape(), TBoxShape::Neither);
    // The rectangle is ordered lowest u, lowest v, highest u, highest v. A flat extent grows by 20
    // to each side of its value: u is 5 - 20 to 5 + 20, v is 7 - 20 to 7 + 20.
    EXPECT_EQ(f.Rectangle(), (std::array<double, 4>{-15, -13, 25, 27})) << "a point: a square of 40";

    f.SetBox({0, 3, 0}, {10, 3, 4}, false, xy);
    EXPECT_EQ(f.Shape(), TBoxShape::WidthOnly);
    EXPECT_EQ(f.Rectangle(), (std::array<double, 4>{0, -17, 10, 23})) << "flat in v: 40 high";

    // The top view shows (x, z); a box flat in x is widened along u.
    f.SetBox({2, 0, 0}, {2, 9, 6}, false, View(TView::XZ));
    // Only x and z count in this view: u is flat at 2 and becomes -18..22, v keeps 0..6, and the y
    // extent of 9 has no effect on the shape.
    EXPECT_EQ(f.Shape(), TBoxShape::HeightOnly);
    EXPECT_EQ(f.Rectangle(), (std::array<double, 4>{-18, 0, 22, 6}));

    // Handles run clockwise from the maximum corner; opposite ones are four apart.
    f.SetBox({0, 0, 0}, {100, 50, 0}, false, xy);
    // Even indices are corners and odd ones edge midpoints: 1 is the right edge, 3 the bottom, 5
    // the left and 7 the top, with v pointing up. The later tests rely on this numbering.
    const TVektor2D want[] = {{100.0, 50.0}, {100.0, 25.0}, {100.0, 0.0}, {50.0, 0.0},
                              {0.0, 0.0},    {0.0, 25.0},   {0.0, 50.0},  {50.0, 50.0}};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(f.Handle(i), want[i]) << i;

    // In 3D both corners lie in the box's middle depth plane: one shift for the whole rectangle.
    TViewMapping oblique = xy;
    oblique.DepthFactor = TViewMapping::ObliqueFactor;
    f.SetBox({0, 0, 0}, {10, 10, 10}, false, oblique);
    // The depth runs from 0 to 10, so its middle is 5, which shifts u and v by -2.5 each. The
    // rectangle keeps its size of 10 by 10.
    EXPECT_EQ(f.Rectangle(), (std::array<double, 4>{-2.5, -2.5, 7.5, 7.5}));
}

TEST(TransformFrame, ExtendUnitesTheRectangleButReplacesTheBox) {
    const TViewMapping xy = View(TView::XY);
    TTransformFrame f;
    f.SetBox({0, 0, 0}, {10, 10, 10}, true, xy); // no box yet: as without extend
    EXPECT_EQ(f.Rectangle(), (std::array<double, 4>{0, 0, 10, 10}));
    f.SetBox({20, -5, 0}, {30, 5, 2}, true, xy);
    // Each side takes the outer value of the two boxes: the lowest v comes from the new box (-5),
    // the highest v from the old one (10).
    EXPECT_EQ(f.Rectangle(), (std::array<double, 4>{0, -5, 30, 10}));
    EXPECT_EQ(f.Handle(0), (TVektor2D{30.0, 10.0}));
    f.SetViewPivot(TView::XY);
    // The united rectangle has its centre at (15, 2.5), so a pivot taken from it would fail here.
    // Only the box (20..30, -5..5, 0..2) gives (25, 0, 1).
    EXPECT_EQ(f.PivotFrame()->Origin, (TVektor{25, 0, 1})) << "centred on the last box given";
    f.ClearBox();
    EXPECT_FALSE(f.HasBox());
    f.SetBox({1, 1, 1}, {2, 2, 2}, true, xy);
    EXPECT_EQ(f.Rectangle(), (std::array<double, 4>{1, 1, 2, 2})) << "after ClearBox extend replaces";
}

TEST(TransformFrame, ViewPivotAxesAreRightHandedPerView) {
    struct TCase {
        TView View;
        TVektor X, Y, Z;
    };
    // X and Y lie in the view's plane and Z is their cross product. In the XZ view v shows z, yet
    // Y is -z: this keeps the system right-handed with Z along +y, and makes a turn from X to Y
    // run clockwise in (u, v).
    const TCase cases[] = {
        {TView::XY, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {TView::YZ, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
        {TView::XZ, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        const TRechtsKoordSystem k = ViewAxes(c.View, {1, 2, 3});
        EXPECT_EQ(k.X, c.X);
        EXPECT_EQ(k.Y, c.Y);
        EXPECT_EQ(k.Z, c.Z);
        EXPECT_EQ(k.Origin, (TVektor{1, 2, 3}));
        EXPECT_DOUBLE_EQ(k.Handedness(), 1.0);
    }
}

TEST(TransformFrame, HandlesAreHitWithinASquareAndEdgesWinOverCorners) {
    // Sizes are divided by the zoom, so the frame measures 10 pixels on screen each time. These
    // zooms are powers of two, which keeps the quotients exact; the inclusive bounds below are
    // tested right on the limit and could fail through rounding with a zoom such as 3.
    for (double zoom : {0.5, 1.0, 4.0}) {
        const TViewMapping m = View(TView::XY, zoom);
        // A frame so small that its corner and edge handles lie within 8 pixels of each other.
        TTransformFrame f;
        f.SetBox({0, 0, 0}, {10 / zoom, 10 / zoom, 1}, false, m);
        f.SetViewPivot(TView::XY);
        const double t = 8 / zoom;
        // At zoom 1 the point is (10, 7). Corner 0 is 3 away and corner 2 is 7 away, both within
        // reach, but the edge handle 1 at (10, 5) must win.
        EXPECT_EQ(f.HitHandle({10 / zoom, 7 / zoom}, m), std::optional<int>(1)) << zoom;
        // This point is 8 pixels off corner 0 in both u and v. A circle of radius 8 would miss it,
        // so it also proves the square.
        EXPECT_EQ(f.HitHandle({10 / zoom + t, 10 / zoom + t}, m), std::optional<int>(0))
            << "bounds inclusive";
        EXPECT_EQ(f.HitHandle({10 / zoom + t * 1.01, 10 / zoom}, m), std::nullopt);
        // The pivot: a circle of 5 pixels around the projected origin.
        const double r = 5 / zoom;
        EXPECT_TRUE(f.IsNearPivot({5 / zoom + r, 5 / zoom}, m));
        // 3.75 pixels off in each direction is about 5.3 in a straight line: inside a square of 5,
        // but outside the circle.
        EXPECT_FALSE(f.IsNearPivot({5 / zoom + r * 0.75, 5 / zoom + r * 0.75}, m)) << "outside the circle";
    }
}

TEST(TransformFrame, PressChoosesHandleBeforePivotBeforeInside) {
    const TViewMapping m = View(TView::XY);
    struct TCase {
        TVektor2D At;
        TFrameDrag Drag;
    };
    const TCase cases[] = {
        {{100.0, 50.0}, TFrameDrag::Scale}, {{50.0, 25.0}, TFrameDrag::Pivot},
        {{80.0, 10.0}, TFrameDrag::Move},   {{150.0, 10.0}, TFrameDrag::None},
        {{120.0, 25.0}, TFrameDrag::None},
    };
    for (const auto& c : cases) {
        // A new frame for each case, since a successful Press leaves a drag under way that would
        // carry over into the next one.
        TTransformFrame f = Fitted(m);
        EXPECT_EQ(f.Press(c.At, m), c.Drag != TFrameDrag::None);
        EXPECT_EQ(f.State(), c.Drag) << c.At.a << "," << c.At.b;
    }
    TTransformFrame f = Fitted(m);
    f.Mode = TFrameMode::Rotate;
    f.Press({0.0, 0.0}, m);
    EXPECT_EQ(f.State(), TFrameDrag::Rotate) << "a handle rotates in the rotate mode";
}

TEST(TransformFrame, ScalingPreviewFollowsTheHandleAndStopsAtTenPixels) {
    const TViewMapping m = View(TView::XY, 2.0); // 10 pixels are 5 world units
    {
        // A corner follows the horizontal motion only and keeps the aspect (2:1).
        TTransformFrame f = Fitted(m);
        f.Press({100.0, 50.0}, m);
        f.Drag({100.0, 90.0}, m);
        ExpectNear(f.HandlePosition(0, m), {100.0, 50.0}, "straight up changes nothing");
        f.Drag({120.0, 50.0}, m);
        // The preview grows on both sides of the centre: 20 to the right turns u 0..100 into
        // -20..120, a factor of 140 / 100 = 1.4. The height follows from 50 to 70, so v runs from
        // -10 to 60.
        ExpectNear(f.HandlePosition(0, m), {120.0, 60.0}, "corner 0");
        ExpectNear(f.HandlePosition(4, m), {-20.0, -10.0}, "the opposite corner moves the other way");
        ExpectNear(f.HandlePosition(7, m), {50.0, 60.0}, "edge midpoints stay midpoints");
        ExpectNear(f.ShownFactors(m), {1.4, 1.4}, "factors");
    }
    {
        // An edge inward: the rectangle keeps at least 10 pixels.
        TTransformFrame f = Fitted(m);
        f.Press({100.0, 25.0}, m);
        f.Drag({60.0, 25.0}, m); // width 100 - 2*40 = 20: accepted
        ExpectNear(f.HandlePosition(1, m), {60.0, 25.0}, "accepted");
        f.Drag({52.0, 25.0}, m); // would leave 4 < 5 world units
        // A refused motion leaves the last accepted one standing; the edge is not clamped to the
        // exact minimum, which would put it at 52.5.
        ExpectNear(f.HandlePosition(1, m), {60.0, 25.0}, "held at the last accepted point");
        EXPECT_NEAR(f.ShownFactors(m).b, 1.0, Eps) << "an edge changes one extent";
    }
    {
        // A corner is held back by an inward vertical motion too, though v does not move it.
        TTransformFrame f = Fitted(m);
        f.Press({100.0, 50.0}, m);
        f.Drag({110.0, 50.0}, m);
        // The remaining height would be 50 - 2 * 24 = 2, below the minimum of 5. The whole motion
        // is refused, u included; otherwise the corner would go to (130, 65).
        f.Drag({130.0, 26.0}, m); // v inward by 24 > (50 - 5) / 2
        ExpectNear(f.HandlePosition(0, m), {110.0, 55.0}, "kept");
    }
}

TEST(TransformFrame, ScalingReleaseHandsFactorsAnchorAndDepthFactor) {
    struct TCase {
        TView View;
        // Since the preview grows on both sides, a drag of 50 on a width of 100 gives (100 + 2 *
        // 50) / 100 = 2. The depth factor is the mean of Fu and Fv in the ThreeD mode, as in (1 +
        // 3) / 2 = 2, and 1 in the TwoD mode.
        TVektor2D From, To;
        TScalingMode Mode;
        double Fu, Fv, Fdepth;
        TVektor Anchor;
    };
    // The frames span u 0..100 and v 0..50 in every view; the reference point completes the anchor.
    const TCase cases[] = {
        {TView::XY, {100.0, 50.0}, {150.0, 50.0}, TScalingMode::ThreeD, 2, 2, 2, {0, 0, 7}},
        {TView::XY, {100.0, 25.0}, {150.0, 25.0}, TScalingMode::TwoD, 2, 1, 1, {0, 0, 7}},
        {TView::XY, {0.0, 0.0}, {-50.0, 0.0}, TScalingMode::ThreeD, 2, 2, 2, {100, 50, 7}},
        {TView::XY, {100.0, 0.0}, {125.0, 0.0}, TScalingMode::ThreeD, 1.5, 1.5, 1.5, {0, 50, 7}},
        {TView::XY, {0.0, 50.0}, {25.0, 50.0}, TScalingMode::ThreeD, 0.5, 0.5, 0.5, {100, 0, 7}},
        {TView::XY, {50.0, 50.0}, {50.0, 100.0}, TScalingMode::ThreeD, 1, 3, 2, {0, 0, 7}},
        {TView::YZ, {100.0, 25.0}, {150.0, 25.0}, TScalingMode::ThreeD, 2, 1, 1.5, {5, 0, 0}},
    };
    for (const auto& c : cases) {
        TViewMapping m = View(c.View);
        // Three different values show which coordinate fills the anchor's depth: z = 7 in the XY
        // view, x = 5 in the YZ view. The other two come from the corner opposite the handle, or
        // from the lowest corner for the right and top edges tried here.
        m.Reference = {5, 6, 7};
        TTransformFrame f;
        // Boxes whose (u, v) is (0..100, 0..50) in the view.
        f.SetBox(TVektor{0, 0, 0}, c.View == TView::YZ ? TVektor{10, 50, 100} : TVektor{100, 50, 10}, false,
                 m);
        f.SetViewPivot(c.View);
        f.Scaling = c.Mode;
        f.ScaleAboutCentre = false;
        ASSERT_TRUE(f.Press(c.From, m));
        f.Drag(c.To, m);
        const TFrameResult r = f.Release(m);
        // Release returns a variant with one alternative per kind of drag. get_if yields null for
        // any other alternative, so the assertion has to stand before the first access.
        const auto* s = std::get_if<TFrameScaled>(&r);
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->Fu, c.Fu, Eps);
        EXPECT_NEAR(s->Fv, c.Fv, Eps);
        EXPECT_NEAR(s->Fdepth, c.Fdepth, Eps);
        EXPECT_FALSE(s->AboutCentre);
        EXPECT_EQ(s->Anchor, c.Anchor);
        EXPECT_EQ(f.State(), TFrameDrag::None);
        // The preview became the frame.
        const auto rect = f.Rectangle();
        EXPECT_NEAR(rect[2] - rect[0], 100 * c.Fu, 1e-7);
        EXPECT_NEAR(rect[3] - rect[1], 50 * c.Fv, 1e-7);
    }
}

TEST(TransformFrame, RotationIsSignedCounterClockwiseAndNegatedInTheTopView) {
    for (TView v : {TView::XY, TView::YZ, TView::XZ}) {
        const TViewMapping m = View(v);
        TTransformFrame f = Fitted(m, {0, 0, 0},
                                   v == TView::YZ   ? TVektor{20, 50, 100}
                                   : v == TView::XZ ? TVektor{100, 20, 50}
                                                    : TVektor{100, 50, 100});
        f.Mode = TFrameMode::Rotate;
        ASSERT_TRUE(f.Press({100.0, 25.0}, m)); // the right edge, 50 to the right of the pivot (50, 25)
        f.Drag({50.0, 75.0}, m);                // a quarter turn counter-clockwise in (u, v)
        // RotationAngle is measured in (u, v) and is the same in all three views; only the degrees
        // shown change sign in the top view.
        const double sign = v == TView::XZ ? -1 : 1;
        EXPECT_NEAR(f.RotationAngle(), geom::Pi / 2, Eps);
        EXPECT_NEAR(f.ShownAngleDegrees(v), sign * 90, Eps);
        // Corner 0 lies (50, 25) from the pivot. A quarter turn makes that (-25, 50), which added
        // to (50, 25) gives (25, 75).
        ExpectNear(f.HandlePosition(0, m), {25.0, 75.0}, "the preview turns about the pivot");
        f.Drag({50.0, -25.0}, m);
        EXPECT_NEAR(f.RotationAngle(), -geom::Pi / 2, Eps) << "clockwise is negative";
        // On the pivot the pointer has no direction. The angle before was negative, so the
        // positive result shows that the last angle is not simply kept.
        f.Drag({50.0, 25.0}, m);
        EXPECT_NEAR(f.RotationAngle(), geom::Pi / 2, Eps) << "a point on the pivot counts as a right angle";
        f.Drag({0.0, 25.0}, m);
        const TFrameResult r = f.Release(m);
        const auto* rot = std::get_if<TFrameRotated>(&r);
        ASSERT_NE(rot, nullptr);
        // A half turn may come out as plus or minus pi, both the same rotation, so only the size
        // is compared.
        EXPECT_NEAR(std::fabs(rot->Angle), geom::Pi, Eps);
        EXPECT_EQ(rot->PivotPoint, f.PivotFrame()->Origin);
        EXPECT_EQ(f.Handle(0), (TVektor2D{100.0, 50.0})) << "the window fits the frame after a rotation";
    }
}

TEST(TransformFrame, MoveAndPivotDragCarryThePivot) {
    const TViewMapping m = View(TView::XZ);
    {
        TTransformFrame f = Fitted(m, {0, 0, 0}, {100, 10, 50}); // pivot (50, 5, 25), shown at (50, 25)
        ASSERT_TRUE(f.Press({80.0, 10.0}, m));
        EXPECT_EQ(f.State(), TFrameDrag::Move);
        f.Drag({90.0, 4.0}, m);
        ExpectNear(f.HandlePosition(4, m), {10.0, -6.0}, "moved preview");
        const TFrameResult r = f.Release(m);
        const auto* mv = std::get_if<TFrameMoved>(&r);
        ASSERT_NE(mv, nullptr);
        EXPECT_EQ(mv->Offset, (TVektor2D{10.0, -6.0}));
        EXPECT_EQ(mv->Pivot.Origin, (TVektor{60, 5, 19})) << "the top view's v is z";
        EXPECT_EQ(f.Rectangle(), (std::array<double, 4>{10, -6, 110, 44}));
    }
    {
        TTransformFrame f = Fitted(m, {0, 0, 0}, {100, 10, 50});
        ASSERT_TRUE(f.Press({51.0, 26.0}, m));
        EXPECT_EQ(f.State(), TFrameDrag::Pivot);
        // The pivot moves by the pointer's offset and does not jump to the pointer: pressed 1 off
        // in u and v and dragged by (20, -20), it lands at (70, 5) in the view, not at (71, 6).
        f.Drag({71.0, 6.0}, m);
        const TFrameResult r = f.Release(m);
        const auto* p = std::get_if<TFramePivoted>(&r);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Pivot.Origin, (TVektor{70, 5, 5}));
        EXPECT_EQ(f.PivotFrame()->Origin, (TVektor{70, 5, 5})) << "stays where it was dropped";
        EXPECT_EQ(f.Rectangle(), (std::array<double, 4>{0, 0, 100, 50})) << "the frame itself stays";
    }
}

TEST(TransformFrame, WithoutPivotFrameTheBoxCentreServes) {
    const TViewMapping m = View(TView::XY);
    TTransformFrame f;
    f.SetBox({0, 0, 0}, {100, 50, 20}, false, m);
    f.Visible = true;
    EXPECT_FALSE(f.IsNearPivot({50.0, 25.0}, m)) << "no mark to hit";
    EXPECT_EQ(f.Press({50.0, 25.0}, m), true);
    EXPECT_EQ(f.State(), TFrameDrag::Move);
    f.Drag({60.0, 25.0}, m);
    const TFrameResult moved = f.Release(m);
    EXPECT_EQ(std::get<TFrameMoved>(moved).Pivot.Origin, (TVektor{60, 25, 10}))
        << "the centre of the moved frame";
    EXPECT_FALSE(f.PivotFrame());
    f.Mode = TFrameMode::Rotate;
    // The move before has shifted the frame to u 10..110, so its right edge handle is now at 110
    // and its centre at (60, 25).
    ASSERT_TRUE(f.Press({110.0, 25.0}, m));
    f.Drag({60.0, 75.0}, m);
    EXPECT_NEAR(f.RotationAngle(), geom::Pi / 2, Eps) << "turns about the frame's centre";
    const TFrameResult turned = f.Release(m);
    EXPECT_EQ(std::get<TFrameRotated>(turned).PivotPoint, (TVektor{60, 25, 10}));
}

TEST(TransformFrame, DrawingTwiceRestoresThePicture) {
    const TViewMapping m = View(TView::XY);
    TImage picture(400, 300, Colors::White);
    // Coloured pixels among the white ones, so that a drawing that merely paints white over its
    // traces would not pass wherever it meets them.
    for (int x = 0; x < 400; x += 7) picture.SetPixel(x, 140, 0x123456);
    const TImage before = picture;
    auto differs = [&] {
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                if (picture.Pixel(x, y) != before.Pixel(x, y)) return true;
        return false;
    };
    TTransformFrame f = Fitted(m, {-60, -40, 0}, {60, 40, 0});
    for (TFrameMode mode : {TFrameMode::MoveScale, TFrameMode::Rotate}) {
        f.Mode = mode;
        f.Press({60.0, 40.0}, m);
        f.Drag({70.0, 40.0}, m);
        {
            TImagePainter p(picture);
            f.Draw(p.Surface(), m);
        }
        // Without this check a Draw that does nothing would pass the test. The second Draw must
        // see the same frame state as the first, since only an identical drawing cancels it.
        EXPECT_TRUE(differs());
        {
            TImagePainter p(picture);
            f.Draw(p.Surface(), m);
        }
        EXPECT_FALSE(differs());
        f.Release(m);
    }
    f.Visible = false;
    {
        TImagePainter p(picture);
        f.Draw(p.Surface(), m);
    }
    EXPECT_FALSE(differs()) << "a hidden frame draws nothing";
}

} // namespace
} // namespace ot
