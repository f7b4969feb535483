/*
 * Passes the model's drawing calls on to a window-layer surface, converting points, colours and
 * rectangles on the way.
 */
#include "core/dialogs/surface_canvas.h"

#include <algorithm>
#include <vector>

namespace ot {
namespace {

std::vector<TPoint> Points(std::span<const TPoint32> points) {
    std::vector<TPoint> pts;
    pts.reserve(points.size());
    for (auto p : points) pts.push_back({p.x, p.y});
    return pts;
}

TColor Color(TRgb c) { return {c.r, c.g, c.b}; }

} // namespace

void TSurfaceCanvas::Polygon(std::span<const TPoint32> points, TRgb fill) {
    // A named local, because the surface takes the fill by address.
    TColor c = Color(fill);
    S.Polygon(Points(points), &c);
}

void TSurfaceCanvas::FillPolygon(std::span<const TPoint32> points, TRgb fill) {
    S.FillPolygon(Points(points), Color(fill));
}

void TSurfaceCanvas::Rectangle(TPoint32 a, TPoint32 b, std::optional<TRgb> fill) {
    // Sorts the corners: (9, 2) and (3, 7) give left 3, top 2, right 9, bottom 7.
    TRect r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    S.FillRect(r, Color(fill.value_or(Brush)));
    // Framed after filling, or the fill would cover the outline.
    S.FrameRect(r);
}

void TSurfaceCanvas::SetClipRect(const TRect32& rect) {
    S.SetClip({rect.Left, rect.Top, rect.Right, rect.Bottom});
}

} // namespace ot
