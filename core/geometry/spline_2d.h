#pragma once
// TSpline2D: the planar spline of the 2D spline windows and the base of an animation event's
// speed curve, with its node TSplineNode2D.

#include "core/geometry/spline_curve.h"
#include "core/geometry/spline_node.h"

namespace ot {

class TSplineNode2D : public TSplineNodeOf<TSplineNode2D, TVektor2D> {
public:
    using TSplineNodeOf::TSplineNodeOf;
    TSplineNode2D() = default;
    TSplineNode2D(double x, double y) : TSplineNodeOf(TVektor2D(x, y)) {}

    using TSplineNodeOf::SetHandleTip;
    using TSplineNodeOf::SetPoint;
    void SetPoint(double x, double y) { SetPoint(TVektor2D(x, y)); }
    void SetHandleTip(int side, double x, double y) { SetHandleTip(side, TVektor2D(x, y)); }
};

// Built-in curves of EvaluateCurve (w = 2 pi t): 1 the circle of radius 100 from (0, 100),
// 2 that circle run twice, 3 a spiral of four turns whose radius grows from 10 to 10 (1 + 8 pi);
// every other kind the origin.
class TSpline2D : public TSplineCurve<TSplineNode2D> {
public:
    TSpline2D() = default;
    virtual ~TSpline2D() = default;
};

extern template class TSplineCurve<TSplineNode2D>;

} // namespace ot
