#include "core/geometry/spline_3d.h"

#include <algorithm>
#include <cmath>

namespace ot {
namespace {

// The frame is taken strictly inside the segment, where the derivatives are those of its cubic.
constexpr double FrameParamMin = 1e-5;
constexpr double FrameParamMax = 0.99999;
// Below this length of tangent x bend the curve counts as straight and a fixed axis is used.
constexpr double StraightFloor = 0.01;
// A tangent whose z is at least this runs nearly along z, so the fallback axis is y, not z.
constexpr double SteepZ = 0.9;
constexpr double FlipTolerance = 1e-5;

// Replaces the two coordinates that the view shows by (u, v); false for a view of none of the three.
bool PlaceInView(TVektor& p, int view, double u, double v) {
    switch (view) {
    case spline::ViewXY:
        p.a = u, p.b = v;
        return true;
    case spline::ViewYZ:
        p.c = u, p.b = v;
        return true;
    case spline::ViewXZ:
        p.a = u, p.c = v;
        return true;
    default:
        return false;
    }
}

} // namespace

void TSplineNode3D::SetPointInView(int view, double u, double v) {
    TVektor p = GetPoint();
    if (PlaceInView(p, view, u, v)) SetPoint(p);
}

void TSplineNode3D::SetHandleTipInView(int side, int view, double u, double v) {
    // In a view of none of the three the tip is set again as it is.
    TVektor tip = GetHandleTip(side);
    PlaceInView(tip, view, u, v);
    SetHandleTip(side, tip);
}

TSplineFrame TSpline3D::GetFrameAt(double s) {
    // Without a segment the cubic is constant: tangent and bend are zero and the fallback applies.
    TCubic cubic{};
    double t = 0.0;
    if (!Nodes.Empty()) {
        double u = LocateSegment(s);
        cubic = SegmentOf(*Current);
        t = ParameterOf(u);
    }
    t = std::clamp(t, FrameParamMin, FrameParamMax);
    TVektor tangent = cubic.Slope(t);
    tangent.Normalize();
    TVektor normal = CrossProduct(tangent, cubic.Bend(t));
    if (normal.Length() < StraightFloor)
        normal = CrossProduct(tangent, std::fabs(tangent.c) >= SteepZ ? TVektor(0, 1, 0) : TVektor(0, 0, 1));
    normal.Normalize();
    if (Dot(normal, LastNormal) < -FlipTolerance) normal = -normal;
    LastNormal = normal;
    return {normal, CrossProduct(normal, tangent)};
}

} // namespace ot
