#include "designer/views/scene_painter.h"

#include "core/base/chain.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "render/shade_triangle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

namespace ot {
namespace {

constexpr double ColorScale = 255.0;

std::uint8_t ColorByte(double c) {
    // Truncated toward zero, as the shading's channels lie in 0..1.
    return static_cast<std::uint8_t>(std::clamp(ColorScale * c, 0.0, ColorScale));
}

struct TEntry {
    double Key;
    std::uint32_t Net; // index of the net in the order the nets were met
    const TDreieck* Triangle;
    std::array<TPoint32, TDreieck::CornerCount> Corners; // projected
};

// The projected triangle touches the rectangle (bounds inclusive, as a pen's outline may).
bool Touches(const std::array<TPoint32, TDreieck::CornerCount>& p, const TRect& r) {
    const auto [x0, x1] = std::minmax({p[0].x, p[1].x, p[2].x});
    const auto [y0, y1] = std::minmax({p[0].y, p[1].y, p[2].y});
    return x1 >= r.Left - 1 && x0 <= r.Right && y1 >= r.Top - 1 && y0 <= r.Bottom;
}

} // namespace

TTriangleSortMode PainterSortMode(TView view) {
    switch (view) {
    case TView::YZ:
        return TTriangleSortMode::ByX;
    case TView::XZ:
        return TTriangleSortMode::ByY;
    case TView::XY:
        break;
    }
    return TTriangleSortMode::ByZ;
}

void PaintPainter(TCanvas& canvas, const TViewMapping& mapping, const TSzene& scene, TDisplayMode mode,
                  const TRect& clip) {
    const bool shaded = mode == TDisplayMode::PainterShaded;
    if (!shaded && mode != TDisplayMode::PainterWhite) return;

    // The far end of the depth axis is its smallest coordinate in the front and top views, where
    // the depth axis points at the viewer, and its largest in the left view, where it points away.
    // So the front and top views draw by the smallest corner coordinate ascending, the left view
    // by the largest descending.
    const TView view = mapping.View;
    const bool awayFromViewer = view == TView::YZ;
    const TTriangleSortParameters parameters{PainterSortMode(view), {}, {}};
    const TSortDirection direction = awayFromViewer ? TSortDirection::Descending : TSortDirection::Ascending;
    auto before = [awayFromViewer](double a, double b) { return awayFromViewer ? a > b : a < b; };

    std::vector<TEntry> all;
    std::vector<TEntry> net, scratch;
    std::vector<const TNetz*> nets; // by index
    std::uint32_t netIndex = 0;
    for (const TKoerper& body : scene.Bodies) {
        const auto* mesh = dynamic_cast<const TNetzKoerper*>(&body);
        if (!mesh) continue;
        for (const TNetz& n : mesh->Nets) {
            net.clear();
            for (const TDreieck& t : n.Triangles()) {
                if (t.IsDegenerate(TNetz::Epsilon)) continue;
                TEntry& e =
                    net.emplace_back(TEntry{TriangleSortKey(t, direction, parameters), netIndex, &t, {}});
                for (int i = 0; i < TDreieck::CornerCount; ++i) {
                    const TVektor& p = t.Position(i);
                    e.Corners[static_cast<std::size_t>(i)] = mapping.ProjectPoint(p.a, p.b, p.c);
                }
            }
            if (net.empty()) continue;
            ++netIndex;
            nets.push_back(&n);
            // Each net in the order of the mesh's own list sort, equal keys included.
            scratch.resize(net.size());
            auto take = [&before](const TEntry& a, const TEntry& b) { return before(a.Key, b.Key); };
            DealMergeSort(net.data(), scratch.data(), net.size(), take);
            // Left out after the sort, so that a part of the view draws as the whole view does.
            std::copy_if(net.begin(), net.end(), std::back_inserter(all),
                         [&clip](const TEntry& e) { return Touches(e.Corners, clip); });
        }
    }
    // The merge of the nets' lists: the next triangle is the first in depth order; of equal keys
    // the net met last goes first, and a net's own order stays.
    std::stable_sort(all.begin(), all.end(), [&before](const TEntry& a, const TEntry& b) {
        if (a.Key != b.Key) return before(a.Key, b.Key);
        return a.Net > b.Net;
    });

    constexpr TRgb White{255, 255, 255};
    for (const TEntry& e : all) {
        const TDreieck& t = *e.Triangle;
        if (!shaded) {
            canvas.Polygon(e.Corners, White);
            continue;
        }
        TDreieck shape = t; // the live triangle's corners with a normal of its own
        shape.FaceNormal = t.NewellNormal();
        const TVektor c = ShadeTriangle(scene, *nets[e.Net], shape);
        canvas.Polygon(e.Corners, TRgb{ColorByte(c.a), ColorByte(c.b), ColorByte(c.c)});
    }
}

} // namespace ot
