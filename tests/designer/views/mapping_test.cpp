// The views' mapping between world and client pixels, the depth shift of the 3D display, and the
// grid's snapping.

#include "designer/views/gitter_optionen.h"
#include "designer/views/view_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ot {
namespace {

// A mapping as a new window has it after "Zum Ursprung": the canvas middle in the window's middle.
TViewMapping Centred(TView view, double zoom = 1.0) {
    TViewMapping m;
    m.View = view;
    m.Zoom = zoom;
    m.HalfWidth = 200;
    m.HalfHeight = 150;
    m.ScrollTo(TViewMapping::CanvasSize / 2, TViewMapping::CanvasSize / 2);
    return m;
}

TEST(ViewMapping, OriginLiesOnePixelRightOfAndBelowTheCentreAndVRunsByView) {
    for (TView view : {TView::XY, TView::YZ, TView::XZ}) {
        const TViewMapping m = Centred(view);
        EXPECT_EQ(m.ScrollX, 16383);
        EXPECT_EQ(m.WorldToScreen(0, 0), (TPoint{201, 151}));
        // u runs right in every view; v runs up in the front and left views, down in the top view.
        EXPECT_EQ(m.WorldToScreen(10, 0).X, 211);
        EXPECT_EQ(m.WorldToScreen(0, 10).Y, view == TView::XZ ? 161 : 141) << int(view);
        // Screen to world and back.
        const TVektor2D p = m.ScreenToWorld({250, 90});
        EXPECT_EQ(m.WorldToScreen(p), (TPoint{250, 90}));
    }
}

TEST(ViewMapping, WorldPointsFarOutsideStayFarOutside) {
    // At zoom 16 a point 5000 units right lies 80000 pixels right: beyond 16 bits, but never
    // wrapped back into the window.
    TViewMapping m = Centred(TView::XY, 16.0);
    EXPECT_GT(m.WorldToScreen(5000, 0).X, 65536);
    EXPECT_LT(m.WorldToScreen(-5000, 0).X, -65536);
    // Far beyond the canvas the point is clamped on its side, so that a mark's margin or a
    // rectangle's width around it still fits 32 bits.
    EXPECT_EQ(m.WorldToScreen(1e300, 0).X, DeviceLimit);
    EXPECT_EQ(m.WorldToScreen(0, 1e300).Y, -DeviceLimit);
    EXPECT_EQ(m.WorldToScreen(std::nan(""), 0).X, -DeviceLimit);
}

TEST(ViewMapping, DepthShiftOfTheThreeViews) {
    struct TCase {
        TView View;
        TVektor Point;
        TVektor2D Expected;
    };
    const TCase cases[] = {
        {TView::XY, {0, 0, -2}, {1.0, 1.0}},
        {TView::YZ, {-2, 0, 0}, {-1.0, -1.0}},
        {TView::XZ, {0, -2, 0}, {1.0, -1.0}},
        {TView::XY, {3, 4, 0}, {3.0, 4.0}}, // on the reference plane nothing shifts
    };
    for (const TCase& c : cases) {
        TViewMapping m = Centred(c.View);
        m.DepthFactor = TViewMapping::ObliqueFactor;
        EXPECT_EQ(m.ProjectToView(c.Point), c.Expected) << int(c.View);
        m.DepthFactor = 0;
        EXPECT_EQ(m.ProjectToView(c.Point), ViewPlanePoint(c.View, c.Point)) << "2D has no shift";
    }
    // The shift is measured from the depth reference.
    TViewMapping m = Centred(TView::XY);
    m.DepthFactor = TViewMapping::ObliqueFactor;
    m.DepthReference = {0, 0, 10};
    EXPECT_EQ(m.ProjectToView({0, 0, 10}), (TVektor2D{0.0, 0.0}));
    EXPECT_EQ(m.ShiftToViewPlane({0, 0, 8}), (TVektor{1, 1, 0}));
}

TEST(ViewMapping, ViewPlaneToWorld) {
    TViewMapping m = Centred(TView::XY);
    m.Reference = {7, 8, 9};
    const TVektor2D p{1.0, 2.0};
    struct TCase {
        TView View;
        TVektor Point, Vector, Factors;
    };
    const TCase cases[] = {
        {TView::XY, {1, 2, 9}, {1, 2, 0}, {1, 2, 3}},
        {TView::YZ, {7, 2, 1}, {0, 2, 1}, {3, 2, 1}},
        {TView::XZ, {1, 8, 2}, {1, 0, 2}, {1, 3, 2}},
    };
    for (const TCase& c : cases) {
        m.View = c.View;
        EXPECT_EQ(m.ViewToWorld(p), c.Point) << int(c.View);
        EXPECT_EQ(ViewVectorToWorld(c.View, p), c.Vector) << int(c.View);
        EXPECT_EQ(ViewFactorsToWorld(c.View, 1, 2, 3), c.Factors) << int(c.View);
    }
}

TEST(ViewMapping, CentringKeepsTheCanvasAndNearPointsCountByPixels) {
    TViewMapping m = Centred(TView::XY, 2.0);
    m.CenterOn({10.0, 20.0});
    EXPECT_EQ(m.ViewCenter(), (TVektor2D{9.75, 20.25})) << "the centre moves by less than a pixel";
    m.CenterOn({1e6, -1e6});
    EXPECT_EQ(m.ScrollX, TViewMapping::CanvasSize);
    EXPECT_EQ(m.ScrollY, TViewMapping::CanvasSize);
    // Within four pixels on both axes, bounds included: 2 world units at zoom 2.
    EXPECT_TRUE(m.IsNearPoint({0.0, 0.0}, {2, -2, 5}));
    EXPECT_FALSE(m.IsNearPoint({0.0, 0.0}, {2.01, 0, 0}));
    EXPECT_TRUE(m.IsInRectangle({4.0, 4.0}, {0.0, 0.0}, {4, 0, -1}));
    EXPECT_FALSE(m.IsInRectangle({4.0, 4.0}, {0.0, 0.0}, {4.5, 0, 0}));
}

TEST(GridOptions, SnapsToTheNearestStepAndAnExactHalfDown) {
    TGitterOptionen grid; // spacing 10, two subdivisions
    const double step = 10.0 / 3;
    EXPECT_EQ(grid.Steps(TGridKind::Fine), (TVektor2D{step, step}));
    EXPECT_EQ(grid.SnapPoint({4.0, -4.0}, TGridKind::Fine), (TVektor2D{step, -step}));
    EXPECT_EQ(grid.SnapPoint({5.0, 15.0}, TGridKind::Coarse), (TVektor2D{0.0, 10.0})) << "halves go down";
    EXPECT_EQ(grid.SnapPoint({-5.0, 5.1}, TGridKind::Coarse), (TVektor2D{-10.0, 10.0}));
    grid.SubdivisionsH = grid.SubdivisionsV = 0;
    EXPECT_EQ(grid.Steps(TGridKind::Fine), grid.Steps(TGridKind::Coarse));
    // The dots need both switches.
    EXPECT_FALSE(grid.DotsShown());
    grid.Snap = true;
    EXPECT_TRUE(grid.DotsShown());
    grid.Show = false;
    EXPECT_FALSE(grid.DotsShown());
}

} // namespace
} // namespace ot
