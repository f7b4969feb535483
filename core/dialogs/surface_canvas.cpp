#include "core/dialogs/surface_canvas.h"

#include <vector>

namespace ot {

void TSurfaceCanvas::Polygon(std::span<const TPoint32> points, TRgb fill) {
    std::vector<TPoint> pts;
    pts.reserve(points.size());
    for (auto p : points) pts.push_back({p.x, p.y});
    TColor c{fill.r, fill.g, fill.b};
    S.Polygon(pts, &c);
}

} // namespace ot
