/*
 * Converts between client pixels, view-plane points and world vectors, and moves the scroll
 * position over the canvas. The view decides which world axis each coordinate goes to, and VSign
 * which way v runs on the screen.
 */
#include "designer/views/view_mapping.h"

#include <algorithm>
#include <cmath>

namespace ot {

TVektor ViewVectorToWorld(TView view, const TVektor2D& d) {
    switch (view) {
    case TView::YZ:
        return {0, d.b, d.a};
    case TView::XZ:
        return {d.a, 0, d.b};
    case TView::XY:
        break;
    }
    return {d.a, d.b, 0};
}

TVektor ViewFactorsToWorld(TView view, double fu, double fv, double fdepth) {
    switch (view) {
    case TView::YZ:
        return {fdepth, fv, fu};
    case TView::XZ:
        return {fu, fdepth, fv};
    case TView::XY:
        break;
    }
    return {fu, fv, fdepth};
}

TVektor2D TViewMapping::ScreenToWorld(TPoint p) const {
    // Undoes WorldToScreen apart from its rounding offset, so Zoom must not be zero.
    const double u = ((static_cast<double>(p.X) - HalfWidth) + ScrollX - CanvasMiddle) / Zoom;
    const double v = -VSign() * (((static_cast<double>(p.Y) - HalfHeight) + ScrollY) - CanvasMiddle) / Zoom;
    return {u, v};
}

TVektor TViewMapping::ShiftToViewPlane(const TVektor& p) const {
    return ViewVectorToWorld(View, ProjectToView(p));
}

TVektor TViewMapping::ViewToWorld(const TVektor2D& p) const {
    // The depth shift is not taken back: a point from ProjectToView returns to its place only if
    // its shift is zero and its depth equals the reference's.
    switch (View) {
    case TView::YZ:
        return {Reference.a, p.b, p.a};
    case TView::XZ:
        return {p.a, Reference.b, p.b};
    case TView::XY:
        break;
    }
    return {p.a, p.b, Reference.c};
}

TRect TViewMapping::WorldRectToScreen(double ua, double ub, double va, double vb) const {
    // Which corner lies higher depends on the view, hence the ordering of Y; ua > ub leaves left
    // greater than right.
    const TPoint a = WorldToScreen(ua, va), b = WorldToScreen(ub, vb);
    return {a.X, std::min(a.Y, b.Y), b.X, std::max(a.Y, b.Y)};
}

void TViewMapping::ScrollTo(std::int32_t x, std::int32_t y) {
    ScrollX = std::clamp(x, 0, CanvasSize);
    ScrollY = std::clamp(y, 0, CanvasSize);
}

void TViewMapping::CenterOn(const TVektor2D& p) {
    // At Zoom 2, u = 100 asks for 16583.5. Near the canvas edge ScrollTo clamps, and the point
    // then misses the middle.
    ScrollTo(ToDeviceCoordinate(Zoom * p.a + CanvasMiddle),
             ToDeviceCoordinate(Zoom * (-VSign() * p.b) + CanvasMiddle));
}

bool TViewMapping::IsNearPoint(const TVektor2D& p, const TVektor& point) const {
    const TVektor2D q = ProjectToView(point);
    const double tolerance = NearPixels / Zoom;
    return std::fabs(q.a - p.a) <= tolerance && std::fabs(q.b - p.b) <= tolerance;
}

bool TViewMapping::IsInRectangle(const TVektor2D& a, const TVektor2D& b, const TVektor& point) const {
    const TVektor2D q = ProjectToView(point);
    return q.a >= std::min(a.a, b.a) && q.a <= std::max(a.a, b.a) && q.b >= std::min(a.b, b.b) &&
           q.b <= std::max(a.b, b.b);
}

} // namespace ot
