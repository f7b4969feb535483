/*
 * Tests handle points with a tolerance in pixels and draws curves as polylines whose segment count
 * follows their length on the screen.
 */
#include "designer/views/handle_marks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ot {
namespace {

// Arcs and circles are polylines of segments no longer than this many pixels.
constexpr double ArcStepPixels = 3.0;
// A full circle reaches this cap at a radius of about 978 pixels; beyond it the segments grow
// longer than ArcStepPixels.
constexpr int MaxArcSegments = 2048;

TPoint Round(double x, double y) {
    return {static_cast<std::int32_t>(std::lround(x)), static_cast<std::int32_t>(std::lround(y))};
}

} // namespace

// The zoom turns view-plane distances into pixels: at zoom 2 an offset of 2.4 is 4.8 pixels and
// hits, 2.5 is exactly 5 and misses.
bool HitsHandlePoint(const TVektor2D& mouse, const TVektor2D& point, double zoom) {
    return std::fabs(mouse.a - point.a) * zoom < HandleHitPixels &&
           std::fabs(mouse.b - point.b) * zoom < HandleHitPixels;
}

void DrawHandleSquare(TSurface& surface, TPoint c) {
    surface.FrameRect({c.X - HandleSquare, c.Y - HandleSquare, c.X + HandleSquare, c.Y + HandleSquare});
}

void DrawArc(TSurface& surface, TPoint centre, TPoint from, TPoint to) {
    const double fx = from.X - centre.X, fy = from.Y - centre.Y;
    const double r = std::hypot(fx, fy);
    if (r < 1.0) return;
    // Screen y grows downward: counter-clockwise on the screen is a falling angle of atan2(y, x).
    const double a0 = std::atan2(fy, fx);
    double a1 = std::atan2(to.Y - centre.Y, to.X - centre.X);
    // With the start right of the centre and the target straight above it, a0 is 0 and a1 is
    // -pi/2, a quarter turn; at radius 30 that is 47.1 pixels, so 16 segments.
    double sweep = a0 - a1;
    while (sweep < 0) sweep += geom::TwoPi;
    while (sweep > geom::TwoPi) sweep -= geom::TwoPi;
    const int n = std::clamp(static_cast<int>(std::ceil(sweep * r / ArcStepPixels)), 1, MaxArcSegments);
    surface.MoveTo(from);
    for (int i = 1; i <= n; ++i) {
        const double a = a0 - sweep * i / n;
        surface.LineTo(Round(centre.X + r * std::cos(a), centre.Y + r * std::sin(a)));
    }
}

void DrawCircle(TSurface& surface, TPoint c, double radius) {
    // The cap keeps the segment count within int before it is clamped; the negated comparison
    // below also turns away NaN.
    const double r = std::min(radius, 1e6);
    if (!(r >= 1.0)) return;
    const int n = std::clamp(static_cast<int>(std::ceil(geom::TwoPi * r / ArcStepPixels)), 8, MaxArcSegments);
    surface.MoveTo(Round(c.X + r, c.Y));
    for (int i = 1; i <= n; ++i) {
        const double a = geom::TwoPi * i / n;
        surface.LineTo(Round(c.X + r * std::cos(a), c.Y + r * std::sin(a)));
    }
}

} // namespace ot
