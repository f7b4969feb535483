#pragma once
// TSpline3D: the space spline with a moving frame (normal and side across the curve) that the
// surface-of-revolution body sweeps along, with its node TSplineNode3D.

#include "core/geometry/spline_curve.h"
#include "core/geometry/spline_node.h"

namespace ot {

class TSpline2D;
class TSplineNode2D;

namespace spline {
// The views of the coordinate window, which say which two coordinates a view shows.
inline constexpr int ViewXY = 1;
inline constexpr int ViewYZ = 2;
inline constexpr int ViewXZ = 3;
} // namespace spline

class TSplineNode3D : public TSplineNodeOf<TSplineNode3D, TVektor> {
public:
    using TSplineNodeOf::TSplineNodeOf;
    TSplineNode3D() = default;
    TSplineNode3D(double x, double y, double z) : TSplineNodeOf(TVektor(x, y, z)) {}

    using TSplineNodeOf::SetHandleTip;
    using TSplineNodeOf::SetPoint;
    void SetPoint(double x, double y, double z) { SetPoint(TVektor(x, y, z)); }
    void SetHandleTip(int side, double x, double y, double z) { SetHandleTip(side, TVektor(x, y, z)); }
    // Sets the two coordinates that the view shows: XY x = u, y = v; YZ z = u, y = v; XZ x = u,
    // z = v. Another view does nothing.
    void SetPointInView(int view, double u, double v);
    // Moves the handle's tip in the view as SetPointInView moves the point, then sets the handle
    // to it as SetHandleTip does.
    void SetHandleTipInView(int side, int view, double u, double v);

    // Attached by the surface-of-revolution body, which owns what they point to; the spline never
    // reads or frees them: the node's support spline, its counterpart in a second derived spline
    // and its node in the twist spline.
    TSpline2D* SupportSpline = nullptr;
    TSplineNode2D* DerivedNode = nullptr;
    TSplineNode2D* TwistNode = nullptr;
};

// The frame across the curve at a point: unit normal and side = normal x tangent.
struct TSplineFrame {
    TVektor Normal;
    TVektor Side;
};

// Built-in curves of EvaluateCurve (w = 2 pi t): 1 the circle of radius 100 in the xy plane,
// 2 a helix of two turns rising to 40 pi, 3 the spiral of the planar spline, 4 a ring of radius
// about 100 wound with ten waves and fifty vertical oscillations; every other kind the origin.
class TSpline3D : public TSplineCurve<TSplineNode3D> {
public:
    TSpline3D() = default;

    // The frame at normalised arc length s. The normal follows the curve's bend, or a fixed axis
    // where the curve runs straight, and is turned so that it never flips by more than a right
    // angle against the previous call's: the order of calls matters.
    TSplineFrame GetFrameAt(double s);
    const TVektor& PreviousNormal() const { return LastNormal; }

private:
    TVektor LastNormal;
};

extern template class TSplineCurve<TSplineNode3D>;

} // namespace ot
