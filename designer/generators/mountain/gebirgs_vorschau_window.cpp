#include "designer/generators/mountain/gebirgs_vorschau_window.h"

#include "core/dialogs/surface_canvas.h"
#include "core/mesh/netz_koerper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ot {
namespace {

// The body takes this share of the window's smaller extent.
constexpr double FrameShare = 0.8;

} // namespace

TGebirgsVorschauWindow::TGebirgsVorschauWindow(TWindow* dialog, const TSource& source)
    : TKooWindow(dialog, nullptr, TWindowStyle::Child), Source(source) {}

void TGebirgsVorschauWindow::SetupWindow() {
    TKooWindow::SetupWindow();
    CmView3D();
}

void TGebirgsVorschauWindow::Frame(TNetzKoerper& body) {
    TVektor min, max;
    body.GetBoundingBox(min, max);
    // The box's corners as the oblique display shows them (the projection does not depend on
    // the zoom or the scroll position).
    double u0 = std::numeric_limits<double>::max(), v0 = u0, u1 = -u0, v1 = -u0;
    for (int k = 0; k < 8; ++k) {
        const TVektor corner{k & 1 ? max.a : min.a, k & 2 ? max.b : min.b, k & 4 ? max.c : min.c};
        const TVektor2D p = ProjectToView(corner);
        u0 = std::min(u0, p.a), u1 = std::max(u1, p.a);
        v0 = std::min(v0, p.b), v1 = std::max(v1, p.b);
    }
    const TPoint size = ClientSize();
    const double du = std::max(u1 - u0, 1.0), dv = std::max(v1 - v0, 1.0);
    const double zoom = FrameShare * std::min(size.X / du, size.Y / dv);
    if (std::isfinite(zoom) && zoom > 0) SetZoom(zoom);
    CenterOn({(u0 + u1) / 2, (v0 + v1) / 2});
    InvalidateScene();
}

void TGebirgsVorschauWindow::PaintView(TSurface& surface, TRect) {
    const TNetzKoerper* body = Source.PreviewBody();
    if (!body) return;
    TSurfaceCanvas canvas(surface);
    body->Draw(canvas, Mapping(), Source.PreviewMode());
}

} // namespace ot
