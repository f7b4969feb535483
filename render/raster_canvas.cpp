/*
 * Draws lines, polygons and rectangles straight into the pixels of an image the canvas holds by
 * reference. The shapes all end in Plot or FillSpan, the two places that write pixels. Both check
 * against Clip, which the constructor and SetClipRect keep inside the image, and narrow the
 * coordinates to 32 bits only after that check. Fills come before outlines, so the pen covers the
 * fill colour.
 */
#include "render/raster_canvas.h"

#include <algorithm>
#include <cmath>

namespace ot {

TRasterCanvas::TRasterCanvas(TRasterImage& image) : Image(image), Clip{0, 0, image.Width, image.Height} {}

// The rectangle is cut against the image, not against the previous clip, so a later call can widen
// it again. One wholly outside leaves an empty range: with an image width of 100, Left 120 and
// Right 150 become 120 and 100, and nothing is drawn.
void TRasterCanvas::SetClipRect(const TRect32& rect) {
    Clip = {std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, Image.Width),
            std::min(rect.Bottom, Image.Height)};
}

void TRasterCanvas::Plot(std::int64_t x, std::int64_t y, TRgb colour) {
    if (x < Clip.Left || x >= Clip.Right || y < Clip.Top || y >= Clip.Bottom) return;
    Image.At(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)) = colour;
}

void TRasterCanvas::FillSpan(std::int64_t y, std::int64_t x0, std::int64_t x1, TRgb colour) {
    if (y < Clip.Top || y >= Clip.Bottom) return;
    x0 = std::max<std::int64_t>(x0, Clip.Left);
    x1 = std::min<std::int64_t>(x1, Clip.Right);
    for (std::int64_t x = x0; x < x1; ++x)
        Image.At(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)) = colour;
}

// The pixels of a line without its end point: along the major axis one pixel per step, the
// minor coordinate rounded from the exact line (the midpoint rule). Only the steps whose major
// coordinate lies in the clip rectangle are visited, so far-off end points cost nothing.
void TRasterCanvas::Line(TPoint32 from, TPoint32 to, TRgb colour) {
    // Widened before subtracting, because the difference of two 32-bit coordinates can need 33
    // bits.
    const std::int64_t dx = std::int64_t{to.x} - from.x, dy = std::int64_t{to.y} - from.y;
    const std::int64_t adx = std::abs(dx), ady = std::abs(dy);
    const bool xMajor = adx >= ady;
    const std::int64_t steps = xMajor ? adx : ady, minorSteps = xMajor ? ady : adx;
    if (steps == 0) return;
    const int sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t major0 = xMajor ? from.x : from.y, minor0 = xMajor ? from.y : from.x;
    const std::int64_t lo = xMajor ? Clip.Left : Clip.Top, hi = xMajor ? Clip.Right : Clip.Bottom;

    std::int64_t k0 = 0, k1 = steps; // steps k with major0 + sMajor k in [lo, hi)
    // Going left from 5 with [0, 10) and enough steps, k0 is max(0, -4) = 0 and k1 is 6, so k =
    // 0..5 visits 5 down to 0.
    if (sMajor > 0) {
        k0 = std::max(k0, lo - major0);
        k1 = std::min(k1, hi - major0);
    } else {
        k0 = std::max(k0, major0 - hi + 1);
        k1 = std::min(k1, major0 - lo + 1);
    }
    for (std::int64_t k = k0; k < k1; ++k) {
        const std::int64_t major = major0 + sMajor * k;
        // Integer form of k * minorSteps / steps + 1/2, rounded down. From (0,0) to (4,2) the y
        // values are 0, 1, 1, 2; a tie goes away from the start.
        const std::int64_t minor = minor0 + sMinor * ((2 * k * minorSteps + steps) / (2 * steps));
        if (xMajor)
            Plot(major, minor, colour);
        else
            Plot(minor, major, colour);
    }
}

void TRasterCanvas::LineTo(TPoint32 p) {
    // Line leaves out p, so the next segment draws the shared pixel only once.
    if (Pen) Line(Current, p, *Pen);
    Current = p;
}

void TRasterCanvas::FillPolygon(std::span<const TPoint32> points, TRgb fill) {
    if (points.size() < 3) return;
    double minY = points[0].y, maxY = points[0].y;
    for (const TPoint32& p : points) {
        minY = std::min<double>(minY, p.y);
        maxY = std::max<double>(maxY, p.y);
    }
    const auto yBegin = std::max<std::int64_t>(Clip.Top, static_cast<std::int64_t>(std::floor(minY)));
    const auto yEnd = std::min<std::int64_t>(Clip.Bottom, static_cast<std::int64_t>(std::ceil(maxY)) + 1);
    struct TCrossing {
        double X;
        int Winding;
    };
    std::vector<TCrossing> crossings;
    for (std::int64_t y = yBegin; y < yEnd; ++y) {
        const double yc = static_cast<double>(y) + 0.5; // pixel centre
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TPoint32& a = points[i];
            const TPoint32& b = points[(i + 1) % points.size()];
            // A horizontal edge never crosses a row of pixel centres, and its height of zero would
            // be the divisor below.
            if (a.y == b.y) continue;
            const bool down = a.y < b.y;
            const double y0 = down ? a.y : b.y, y1 = down ? b.y : a.y;
            if (yc < y0 || yc >= y1) continue;
            const double x =
                a.x + (yc - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
            crossings.push_back({x, down ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const TCrossing& l, const TCrossing& r) { return l.X < r.X; });
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += crossings[i].Winding;
            if (winding == 0) continue;
            // Pixels whose centre x + 0.5 lies in [X_i, X_i+1).
            const double xa = std::clamp(crossings[i].X, -1e12, 1e12),
                         xb = std::clamp(crossings[i + 1].X, -1e12, 1e12);
            // Crossings at 2.5 and 5.2 give the span 2 to 5, so pixels 2, 3 and 4. Neighbouring
            // spans meet without overlapping, and the clamp keeps the conversion to 64 bits
            // defined.
            FillSpan(y, static_cast<std::int64_t>(std::ceil(xa - 0.5)),
                     static_cast<std::int64_t>(std::ceil(xb - 0.5)), fill);
        }
    }
}

void TRasterCanvas::Polygon(std::span<const TPoint32> points, TRgb fill) {
    FillPolygon(points, fill);
    if (!Pen || points.empty()) return;
    // Each edge leaves out its end point, which the next edge draws as its start.
    for (std::size_t i = 0; i < points.size(); ++i) Line(points[i], points[(i + 1) % points.size()], *Pen);
}

void TRasterCanvas::Rectangle(TPoint32 a, TPoint32 b, std::optional<TRgb> fill) {
    const std::int64_t left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const std::int64_t top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    // right and bottom are exclusive: (0,0) to (4,3) covers columns 0 to 3 and rows 0 to 2, and
    // the pen frame lies on the outermost of them.
    if (left == right || top == bottom) return;
    // A missing fill colour means the brush, not an unfilled inside.
    const TRgb inside = fill.value_or(Brush);
    for (std::int64_t y = std::max<std::int64_t>(top, Clip.Top);
         y < std::min<std::int64_t>(bottom, Clip.Bottom); ++y)
        FillSpan(y, left, right, inside);
    if (!Pen) return;
    FillSpan(top, left, right, *Pen);
    FillSpan(bottom - 1, left, right, *Pen);
    for (std::int64_t y = std::max<std::int64_t>(top, Clip.Top);
         y < std::min<std::int64_t>(bottom, Clip.Bottom); ++y) {
        Plot(left, y, *Pen);
        Plot(right - 1, y, *Pen);
    }
}

} // namespace ot
