/*
 * Gives the mouse tools small functions that keep no state of their own and act on the window and
 * its workspace. Without a workspace, the hint and the modified flag are left alone and
 * InAnimationMode answers false. A tool holds its palette pointer itself and passes it by
 * reference, so that LivePalette and ClosePalette can clear it.
 */
#include "designer/views/tool_support.h"

#include "core/mesh/koerper.h"
#include "designer/shell/doc_messages.h"
#include "designer/views/view_mapping.h"

#include <algorithm>
#include <cmath>

namespace ot {
namespace {

// The mark's size in pixels around the position.
constexpr int MarkRadius = 4, CrossArm = 2;

} // namespace

TVektor AimTurnAngles(TView view, const TVektor& oldAim, const TVektor& newAim) {
    const TVektor2D from = ViewPlanePoint(view, oldAim), to = ViewPlanePoint(view, newAim);
    // The atan2 of cross and dot product needs no unit vectors. From (1, 0) to (0, 1) it gives
    // pi/2, which becomes +pi/2 about z in XY but -pi/2 about x in YZ, where u is z and v is y.
    const double a = std::atan2(from.a * to.b - from.b * to.a, from.a * to.a + from.b * to.b);
    return view == TView::XY ? TVektor{0, 0, a} : view == TView::YZ ? TVektor{-a, 0, 0} : TVektor{0, -a, 0};
}

void BeginPointDrag(TKooWindow& window) {
    window.EnableRubberBand(false, false);
    window.CaptureMouse();
}

void EndPointDrag(TKooWindow& window) {
    window.ReleaseMouse();
    window.EnableRubberBand(true, true);
}

void DrawPositionMark(TSurface& surface, TPoint s) {
    surface.Ellipse({s.X - MarkRadius, s.Y - MarkRadius, s.X + MarkRadius + 1, s.Y + MarkRadius + 1});
    surface.Line({s.X - CrossArm, s.Y}, {s.X + CrossArm + 1, s.Y});
    surface.Line({s.X, s.Y - CrossArm}, {s.X, s.Y + CrossArm + 1});
}

void AnnounceDescendantsChanging(TKooWindow& window, const TKoerper& object) {
    for (TKoerper* d : object.Descendants()) {
        window.Send(TObjectChangingMsg{d});
        window.BroadcastToOthers(TObjectChangingMsg{d});
    }
}

TWindow* LivePalette(const TKooWindow& window, TWindow*& palette) {
    if (!palette) return nullptr;
    const auto children = window.Children();
    // The pointer is looked up among the children first and dereferenced only when found there, as
    // a closed palette may no longer exist.
    if (std::find(children.begin(), children.end(), palette) == children.end() || palette->IsDestroyed())
        palette = nullptr;
    return palette;
}

void ClosePalette(const TKooWindow& window, TWindow*& palette) {
    if (TWindow* p = LivePalette(window, palette)) p->Destroy();
    palette = nullptr;
}

void ShowToolHint(const TKooWindow& window, std::string_view text) {
    if (TWorkspace* ws = window.Workspace()) ws->ShowHint(text);
}

bool InAnimationMode(const TKooWindow& window) {
    TWorkspace* ws = window.Workspace();
    return ws && ws->InAnimationMode();
}

void MarkEdited(const TKooWindow& window) {
    TWorkspace* ws = window.Workspace();
    if (ws && !ws->InAnimationMode()) ws->SetModified();
}

} // namespace ot
