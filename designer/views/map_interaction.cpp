/*
 * Lets the mouse drag the centre or the line end of a net's mapping handle, and draws that handle
 * as a circle with a radius line. Each mouse method first sets PassOn from the current view, so
 * outside the front view the event goes on to the window. A press chooses the point, moves feed
 * TMappingHandle::Step with the distance since the last one, and the release ends the drag.
 */
#include "designer/views/map_interaction.h"

#include "designer/views/handle_marks.h"
#include "designer/views/koo_window.h"
#include "designer/views/tool_support.h"

namespace ot {

TMapInteraction::TMapInteraction(TNetz& net, TKooWindow& window) : TInteraction(window), Handle(net) {
    Window.RedrawTools();
}

TMapInteraction::~TMapInteraction() { Window.RedrawTools(); }

bool TMapInteraction::InFrontView() const { return Window.View() == TView::XY; }

void TMapInteraction::LButtonDown(const TMouseEvent& e) {
    PassOn = !InFrontView();
    if (PassOn) return;
    const TVektor2D p = Window.ScreenToWorld(e.Pos);
    Dragging = Handle.PressTarget(p);
    if (Dragging != TMappingDrag::None) MousePoint = p;
    // The mouse is captured even when no point was hit; LButtonUp releases it in either case.
    Window.CaptureMouse();
}

void TMapInteraction::MouseMove(const TMouseEvent& e) {
    PassOn = !InFrontView();
    if (PassOn) return;
    const TVektor2D p = Window.ScreenToWorld(e.Pos);
    if (!Window.CursorSet()) {
        if (Handle.PressTarget(p) != TMappingDrag::None) {
            Cursor = Window.ViewCursor();
            Window.SetViewCursor(TViewCursor::Move);
            Window.SetCursorSet(true);
        } else {
            Window.SetViewCursor(TViewCursor::Kreuz);
        }
    }
    if (Dragging == TMappingDrag::None || p == MousePoint) return;
    Handle.Step(Dragging, MousePoint, p);
    MousePoint = p;
    MarkEdited(Window);
    Window.RedrawTools();
}

void TMapInteraction::LButtonUp(const TMouseEvent& e) {
    (void)e;
    PassOn = !InFrontView();
    // Done in every view, so a drag ends and the capture is released even if the view has changed
    // since the press.
    Window.ReleaseMouse();
    Dragging = TMappingDrag::None;
}

void TMapInteraction::Draw(TSurface& surface) {
    if (!InFrontView()) return;
    const TViewMapping& view = Window.Mapping();
    const TVektor2D m = Handle.Centre(), end = Handle.LineEnd();
    const double r = Handle.Radius();
    // Opposite corners of the circle's bounding box: for centre (0, 0) and radius 5 these are (-5,
    // 5) and (5, -5).
    const TPoint a = view.WorldToScreen(m.a - r, m.b + r), b = view.WorldToScreen(m.a + r, m.b - r);
    const TPoint c = view.WorldToScreen(m), e = view.WorldToScreen(end);
    surface.SetInvert(true);
    surface.Ellipse({a.X, a.Y, b.X, b.Y});
    surface.Line(c, e);
    DrawHandleSquare(surface, c);
    DrawHandleSquare(surface, e);
    surface.SetInvert(false);
}

} // namespace ot
