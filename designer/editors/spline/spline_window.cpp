/*
 * Edits a borrowed 2D spline: commands and mouse presses change its nodes, and the drawing follows
 * from the node chain. TSplineWindow holds the editing state, that is the current node, the input
 * and marking modes and the drag flags, and leaves hit tests and marks to TSpline2DWindow. A
 * button press picks what is dragged, mouse moves apply it, and a release ends it. Handlers that
 * edit single nodes call PrepareChange first, so that they work without the closing node. Current
 * is a plain pointer into the chain and has to be cleared when its node goes.
 */
#include "designer/editors/spline/spline_window.h"

#include "resources/scenova/scenova_commands.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace ot {
namespace {

namespace Cmd = scenova::Cmd;

// Commands of the spline windows beyond the named ones: two that only repaint and three that
// the window takes without acting on them.
constexpr TCommandId Repaint1{270}, Repaint2{271};
constexpr TCommandId Consumed[] = {TCommandId{110}, TCommandId{111}, TCommandId{112}};
// The tool bar shows the marking mode 0..3 by these buttons.
constexpr TCommandId MarkingCommands[TSplineWindow::MarkingModes] = {Cmd::PointInputMode, Cmd::MarkByClick,
                                                                     Cmd::MarkByFrame, Cmd::MarkConnected};

// The marks, in pixels: the X reaches from -4 to +5 around the point, the current node's
// square is 8 wide, a node with handles shows a filled square of 6 and circles of 14 around
// the tip of handle 1 and of 4 around the tip of handle 2.
constexpr int CrossNear = 4, CrossFar = 5;
constexpr int CurrentMark = 8;
constexpr int PointMark = 6;
constexpr int HandleInRadius = 14, HandleOutRadius = 4;
// The dashes of the handle lines.
constexpr int DashPixels = 3;

constexpr double HandleTolerance = spline::HandleTolerance;

// A positive angle turns counter-clockwise with b pointing up: (1, 0) turned by pi/2 becomes (0,
// 1).
TVektor2D Rotated(const TVektor2D& v, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return {c * v.a - s * v.b, s * v.a + c * v.b};
}

// The angle from handle 2 to handle 1 as the handles' directions give it, in (-pi, pi]: the
// unsigned angle between them, negative when handle 2 lies counter-clockwise of handle 1.
double HandleAngleOf(const TSplineNode2D& node) {
    const TVektor2D d1 = node.GetHandleDirection(spline::HandleIn),
                    d2 = node.GetHandleDirection(spline::HandleOut);
    // For handle 1 at (0, 1) and handle 2 at (1, 0) the cross product is -1, so the result is
    // +pi/2. For opposite handles it is 0 and the result is +pi, the value CmSmooth stores.
    const double s = std::acos(CosAngle2D(d1, d2));
    return d1.a * d2.b - d1.b * d2.a > 0 ? -s : s;
}

// In red, one pixel wide; the pen is black again afterwards.
void DashedLine(TSurface& s, TPoint a, TPoint b) {
    s.SetPen(Colors::Red);
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length = std::hypot(dx, dy);
    // Too short for a dash, and a length of 0 would be divided by below. The pen still has to go
    // back to black.
    if (length < 1) return s.SetPen(Colors::Black);
    // Even pieces are drawn and odd ones are gaps: a length of 10 draws 0-3 and 6-9. When the last
    // dash would run past the end, as 6-9 does at length 7, the cap of t1 at 1 stops it at b.
    const int pieces = static_cast<int>(length / DashPixels);
    for (int i = 0; i <= pieces; i += 2) {
        const double t0 = i * DashPixels / length, t1 = std::min(1.0, (i + 1) * DashPixels / length);
        const TPoint p{a.X + static_cast<int>(std::lround(dx * t0)),
                       a.Y + static_cast<int>(std::lround(dy * t0))};
        const TPoint q{a.X + static_cast<int>(std::lround(dx * t1)),
                       a.Y + static_cast<int>(std::lround(dy * t1))};
        s.Line(p, q);
    }
    s.SetPen(Colors::Black);
}

// A value as a 16-bit integer, truncated and held within its range.
int Truncate16(double v) {
    // Infinities and NaN are caught first, because clamping does not remove a NaN and converting
    // one to int is undefined.
    if (!std::isfinite(v)) return INT16_MAX;
    return static_cast<int>(std::clamp(std::trunc(v), double(INT16_MIN), double(INT16_MAX)));
}

} // namespace

// ---- TSplineWindow

TSplineWindow::TSplineWindow(TWindow* parent, TWorkspace* workspace, TSpline2D& spline, TWindowStyle style,
                             bool broadcast)
    : TKooWindow(parent, workspace, style, broadcast), SplinePtr(&spline) {
    EnableRubberBand(false, false);
    OnCommand(Cmd::PointInputMode, [this] { CmMarkingMode(0, false); });
    On(Cmd::ClearMarks, &TSplineWindow::CmClearMarking);
    On(Cmd::InsertPointBefore, &TSplineWindow::CmInsertBefore);
    On(Cmd::InsertPointAfter, &TSplineWindow::CmInsertAfter);
    OnCommand(Cmd::MarkByClick, [this] { CmMarkingMode(1, false); });
    OnCommand(Cmd::MarkByFrame, [this] { CmMarkingMode(2, true); });
    On(Cmd::PolylineInput, &TSplineWindow::CmRubberBandsOn);
    On(Cmd::BezierInput, &TSplineWindow::CmRubberBandsOff);
    On(Cmd::Smooth, &TSplineWindow::CmSmooth);
    On(Cmd::Unsmooth, &TSplineWindow::CmPolygonal);
    On(Cmd::ClosedSpline, &TSplineWindow::CmClosed);
    On(Cmd::PointerMode, &TSplineWindow::CmPointerMode);
    On(Cmd::NewPoints, &TSplineWindow::CmPointInputMode);
    On(Cmd::Delete, &TSplineWindow::CmDelete);
    On(Repaint1, &TSplineWindow::Repaint);
    On(Repaint2, &TSplineWindow::Repaint);
    On(Cmd::TemplateCircle, &TSplineWindow::CmCircle);
    On(Cmd::TemplateSpiral, &TSplineWindow::CmSpiral);
    for (TCommandId id : Consumed) OnCommand(id, [] {});
}

void TSplineWindow::SetupWindow() {
    TKooWindow::SetupWindow();
    // The closing node is taken away at the start, so the window opens on the nodes the user can
    // edit.
    PrepareChange();
    UpdateCommands();
    ShowClosed();
}

void TSplineWindow::Activated(bool active) {
    TKooWindow::Activated(active);
    if (!active) return;
    if (TWindow* palette = GetToolPalette())
        palette->Send(TCheckButtonMsg{Input == TInputMode::Pointer ? Cmd::PointerMode : Cmd::NewPoints});
    UpdateCommands();
    ShowClosed();
}

// ---- the chain

TSplineNode2D* TSplineWindow::PrevInChain(const TSplineNode2D& node) const { return node.PrevNode(); }

// A closing node is hidden from the walk: in A, B, C plus a closing node, C has no next node.
// Loops built on this method therefore visit the editable nodes only.
TSplineNode2D* TSplineWindow::NextInChain(const TSplineNode2D& node) const {
    TSplineNode2D* next = node.NextNode();
    return next && Spline().HasClosingNode() && next == Spline().LastNode() ? nullptr : next;
}

// Unlike PrevInChain this wraps around a closed spline: in A, B, C the node before A is C. A
// single node gets null, so a node is not its own neighbour.
TSplineNode2D* TSplineWindow::Before(const TSplineNode2D& node) const {
    if (TSplineNode2D* prev = PrevInChain(node)) return prev;
    if (!Spline().Closed) return nullptr;
    TSplineNode2D* last = Spline().LastNode();
    if (last && Spline().HasClosingNode()) last = last->PrevNode();
    return last == &node ? nullptr : last;
}

TSplineNode2D* TSplineWindow::After(const TSplineNode2D& node) const {
    if (TSplineNode2D* next = NextInChain(node)) return next;
    if (!Spline().Closed) return nullptr;
    TSplineNode2D* first = Spline().FirstNode();
    return first == &node ? nullptr : first;
}

// The test uses the chain without wrapping, so the first and last node count as ends even when the
// spline is closed.
bool TSplineWindow::IsEnd(const TSplineNode2D& node) const {
    return !PrevInChain(node) || !NextInChain(node);
}

void TSplineWindow::PrepareChange() { Spline().RemoveClosingNode(); }

void TSplineWindow::ShowClosed() {
    // A window in a dialog may have no workspace, and then there is no menu state to show.
    if (TWorkspace* ws = Workspace()) ws->Frame().CheckCommand(Cmd::ClosedSpline, Spline().Closed);
}

// ---- editing

void TSplineWindow::UpdateCommands() {
    TWorkspace* ws = Workspace();
    if (!ws) return;
    const TSplineNode2D* node = Current;
    // Inserting needs a neighbour in the chain itself. On a closed spline, too, nothing can be
    // inserted before the first node or after the last.
    ws->EnableCommand(Cmd::InsertPointBefore, node && PrevInChain(*node));
    ws->EnableCommand(Cmd::InsertPointAfter, node && NextInChain(*node));
    ws->EnableCommand(Cmd::ClearMarks, node != nullptr);
    ws->EnableCommand(Cmd::Delete, node && !(Fixed && IsEnd(*node)));
}

void TSplineWindow::Deselect() {
    Current = nullptr;
    RedrawTools();
}

void TSplineWindow::AppendNode(const TVektor2D& p) {
    PrepareChange();
    Spline().AppendNode(p);
}

void TSplineWindow::CmMarkingMode(int mode, bool rubberBands) {
    Marking = mode;
    // Marking by frame passes true and marking by click false, so leaving the frame mode also
    // turns the rubber band off.
    EnableRubberBand(rubberBands, rubberBands);
}

void TSplineWindow::CmClearMarking() {
    Deselect();
    UpdateCommands();
}

void TSplineWindow::InsertBetween(TSplineNode2D& a, TSplineNode2D& b) {
    // The new node lies halfway on the straight line between the points, not on the curve: (0, 0)
    // and (10, 4) give (5, 2). Current is not moved to it, so repeated inserts after a node each
    // land directly behind that node.
    const TVektor2D mid = (a.GetPoint() + b.GetPoint()) * 0.5;
    Spline().InsertAfter(&a, std::make_unique<TSplineNode2D>(mid));
    UpdateCommands();
    Repaint();
}

void TSplineWindow::CmInsertBefore() {
    // The closing node goes first, so that the neighbour found below is an editable node.
    PrepareChange();
    if (Current)
        if (TSplineNode2D* prev = PrevInChain(*Current)) InsertBetween(*prev, *Current);
}

void TSplineWindow::CmInsertAfter() {
    PrepareChange();
    if (Current)
        if (TSplineNode2D* next = NextInChain(*Current)) InsertBetween(*Current, *next);
}

void TSplineWindow::CmRubberBandsOn() {
    EnableRubberBand(true, true);
    Current = nullptr;
    UpdateCommands();
    Repaint();
}

void TSplineWindow::CmRubberBandsOff() {
    EnableRubberBand(false, false);
    Repaint();
}

void TSplineWindow::CmSmooth() {
    PrepareChange();
    // With two nodes or more each node has at least one neighbour. The tangent below relies on it:
    // when r is null, q is used without a test.
    if (Spline().NodeCount() < 2) return;
    for (TSplineNode2D& p : Spline()) {
        const TSplineNode2D* q = Before(p);
        const TSplineNode2D* r = After(p);
        const TVektor2D at = p.GetPoint();
        // The tangent runs parallel to the line between the two neighbours, or along the only
        // segment at an open end. Each handle gets a third of the distance to its own neighbour.
        // For q (0, 0), p (3, 0) and r (3, 4) the direction is (0.6, 0.8), and handle 1 with
        // length 1 ends at (2.4, -0.8).
        TVektor2D t = q && r ? r->GetPoint() - q->GetPoint() : r ? r->GetPoint() - at : at - q->GetPoint();
        t.Normalize();
        if (q) p.SetHandleTip(spline::HandleIn, at - t * ((q->GetPoint() - at).Length() / 3.0));
        if (r) p.SetHandleTip(spline::HandleOut, at + t * ((r->GetPoint() - at).Length() / 3.0));
        // The handles now point in opposite directions. Storing that angle makes a later coupled
        // drag keep the node smooth.
        p.HandleAngle = geom::Pi;
    }
    Repaint();
}

void TSplineWindow::CmPolygonal() {
    PrepareChange();
    for (TSplineNode2D& node : Spline()) {
        // With both handles on their points the control points of a segment coincide with its
        // ends, which makes it a straight line. ButtonDown does not offer such zero-length handles
        // for dragging.
        node.SetHandleTip(spline::HandleIn, node.GetPoint());
        node.SetHandleTip(spline::HandleOut, node.GetPoint());
    }
    Repaint();
}

void TSplineWindow::CmClosed() {
    PrepareChange();
    // Only the flag changes and no node is added; DrawSpline draws the segment from the last node
    // back to the first from this flag.
    Spline().Closed = !Spline().Closed;
    ShowClosed();
    Repaint();
}

void TSplineWindow::CmPointerMode() {
    Input = TInputMode::Pointer;
    if (TWindow* palette = GetToolPalette()) palette->Send(TCheckButtonMsg{Cmd::PointerMode});
}

void TSplineWindow::CmPointInputMode() {
    Input = TInputMode::PointInput;
    EnableRubberBand(false, false);
    if (TWindow* palette = GetToolPalette()) palette->Send(TCheckButtonMsg{Cmd::NewPoints});
    // Points are appended at the end of the chain in this mode. With no current node, the next
    // press cannot start a drag instead.
    Deselect();
    UpdateCommands();
}

void TSplineWindow::CmDelete() {
    PrepareChange();
    // At least two nodes remain: three can become two, but two are left alone. The count is right
    // only because PrepareChange has removed the closing node.
    if (!Current || Spline().NodeCount() < 3 || (Fixed && IsEnd(*Current))) return;
    Spline().EraseNode(Current);
    // The pointer must be dropped before UpdateCommands reads it, since its node is no longer in
    // the chain.
    Current = nullptr;
    UpdateCommands();
    Repaint();
}

void TSplineWindow::CmCircle() {
    Spline().SampleCurve(CircleNodes, CircleKind);
    Spline().Closed = true;
    // The curve is sampled anew, so no earlier selection is carried over to it.
    Current = nullptr;
    UpdateCommands();
    ShowClosed();
    Repaint();
}

void TSplineWindow::CmSpiral() {
    Spline().SampleCurve(SpiralNodes, SpiralKind);
    Spline().Closed = false;
    Current = nullptr;
    UpdateCommands();
    ShowClosed();
    Repaint();
}

// ---- mouse

void TSplineWindow::ButtonDown(TMouseEvent& e) {
    // This has to come before the hit tests, or the loop below could make the closing node the
    // current one.
    PrepareChange();
    const TVektor2D p = ScreenToWorld(e.Pos);
    DragPoint = false;
    DragHandle = TDrag::None;
    if (Current) {
        // A handle of no length lies under its point, which it would hide: the point wins.
        const TSplineNode2D& node = *Current;
        auto offered = [&](int side) { return node.GetHandleLength(side) > HandleTolerance; };
        // Handles are tried before the point, handle 1 first. One counts only if there is a
        // neighbour on its side, the same condition under which DrawNode shows it.
        if (Before(node) && offered(spline::HandleIn) && HitTest(p, node, THit::HandleIn))
            DragHandle = TDrag::HandleIn;
        else if (After(node) && offered(spline::HandleOut) && HitTest(p, node, THit::HandleOut))
            DragHandle = TDrag::HandleOut;
        else if (HitTest(p, node, THit::Point) && !(Fixed && IsEnd(node)))
            DragPoint = true;
    }
    // A press that grabbed nothing selects or appends. One that grabbed a part of the current node
    // leaves the selection as it is.
    if (!DragPoint && DragHandle == TDrag::None) {
        if (Input == TInputMode::Pointer) {
            Deselect();
            // The loop runs to the end, so where nodes lie on top of each other the last one in
            // the chain is taken. A press on empty space leaves nothing selected.
            for (TSplineNode2D& node : Spline())
                if (HitTest(p, node, THit::Point)) Current = &node;
        } else {
            AppendNode(ToCurvePoint(p));
        }
        RedrawTools();
    }
    UpdateCommands();
}

void TSplineWindow::WMLButtonDown(TMouseEvent& e) {
    TKooWindow::WMLButtonDown(e);
    ButtonDown(e);
}

// Both buttons start the same drag. They differ in WMMouseMove: a handle dragged with the left
// button takes the other handle along, with the right button it moves alone.
void TSplineWindow::WMRButtonDown(TMouseEvent& e) {
    TKooWindow::WMRButtonDown(e);
    ButtonDown(e);
}

void TSplineWindow::WMLButtonUp(TMouseEvent& e) {
    TKooWindow::WMLButtonUp(e);
    // Releasing either button ends the drag, even if the other one is still down.
    DragPoint = false;
    DragHandle = TDrag::None;
}

void TSplineWindow::WMRButtonUp(TMouseEvent& e) {
    TKooWindow::WMRButtonUp(e);
    DragPoint = false;
    DragHandle = TDrag::None;
}

void TSplineWindow::WMMouseMove(TMouseEvent& e) {
    TKooWindow::WMMouseMove(e);
    // The base class goes first and may have chosen a cursor already, which is then kept.
    if (!CursorSet())
        SetViewCursor(Input == TInputMode::Pointer ? TViewCursor::PunktZeiger : TViewCursor::Punkte);
}

// ---- drawing

void TSplineWindow::PaintTools(TSurface& surface, TRect update) {
    TKooWindow::PaintTools(surface, update);
    // In black over the picture: inverted, a node's mark would cancel where it crosses its curve.
    surface.SetPen(Colors::Black);
    DrawSpline(surface);
}

void TSplineWindow::DrawSpline(TSurface& s) const {
    TSplineNode2D* first = Spline().FirstNode();
    if (!first) return;
    // A lone node has no segment. Returning here also keeps a closed spline of one node from
    // drawing a segment onto itself.
    if (!NextInChain(*first)) {
        if (first == Current)
            DrawCurrentMark(s, *first);
        else
            DrawNodeMark(s, *first);
        return;
    }
    TSplineNode2D* last = first;
    for (TSplineNode2D* node = first; node; node = NextInChain(*node)) {
        // The current node is drawn without its segments, because the loop draws each segment once
        // from its start node.
        if (node == Current)
            DrawNode(s, *node, true, false);
        else
            DrawNodeMark(s, *node);
        if (TSplineNode2D* next = NextInChain(*node))
            DrawSegment(s, node->GetPoint(), node->GetHandleTip(spline::HandleOut),
                        next->GetHandleTip(spline::HandleIn), next->GetPoint());
        last = node;
    }
    // The walk stops before a closing node, so the last segment is drawn from the flag and looks
    // the same with or without that node.
    if (Spline().Closed)
        DrawSegment(s, last->GetPoint(), last->GetHandleTip(spline::HandleOut),
                    first->GetHandleTip(spline::HandleIn), first->GetPoint());
}

// ---- TSpline2DWindow

TSpline2DWindow::TSpline2DWindow(TWindow* parent, TWorkspace* workspace, TSpline2D& spline,
                                 TWindowStyle style, bool broadcast)
    : TSplineWindow(parent, workspace, spline, style, broadcast) {}

void TSpline2DWindow::Activated(bool active) {
    if (TWorkspace* ws = Workspace()) ws->SetWindowMode(active ? TWindowMode::Spline2D : TWindowMode::None);
    // Read after the mode switch, which replaces the bar.
    if (TWindow* palette = GetToolPalette(); palette && active)
        palette->PostCommand(MarkingCommands[MarkingMode()]);
    // The base class sends the input mode to the tool palette, so it runs after the mode switch to
    // reach the new bar.
    TSplineWindow::Activated(active);
}

bool TSpline2DWindow::HitTest(const TVektor2D& p, const TSplineNode2D& node, THit what) const {
    const TVektor2D at = what == THit::Point      ? node.GetPoint()
                         : what == THit::HandleIn ? node.GetHandleTip(spline::HandleIn)
                                                  : node.GetHandleTip(spline::HandleOut);
    // The reach is set in pixels and converted, so a mark is as easy to hit at any zoom. The hit
    // area is a square around the point, not a circle.
    const double reach = PixelsToWorld(HitPixels);
    return std::fabs(p.a - at.a) <= reach && std::fabs(p.b - at.b) <= reach;
}

void TSpline2DWindow::DrawNodeMark(TSurface& s, const TSplineNode2D& node) const {
    const TPoint p = WorldToScreen(node.GetPoint());
    s.Line({p.X - CrossNear, p.Y - CrossNear}, {p.X + CrossFar, p.Y + CrossFar});
    s.Line({p.X - CrossNear, p.Y + CrossNear}, {p.X + CrossFar, p.Y - CrossFar});
}

void TSpline2DWindow::DrawCurrentMark(TSurface& s, const TSplineNode2D& node) const {
    const TPoint p = WorldToScreen(node.GetPoint());
    constexpr int Half = CurrentMark / 2;
    s.FrameRect({p.X - Half, p.Y - Half, p.X + Half, p.Y + Half});
}

void TSpline2DWindow::DrawNode(TSurface& s, const TSplineNode2D& node, bool handles, bool segments) const {
    DrawNodeMark(s, node);
    const TSplineNode2D* prev = Before(node);
    const TSplineNode2D* next = After(node);
    if (handles) {
        const TPoint p = WorldToScreen(node.GetPoint());
        constexpr int Half = PointMark / 2;
        s.FillRect({p.X - Half, p.Y - Half, p.X + Half, p.Y + Half}, Colors::Black);
        // At the end of an open chain the handle facing outwards shapes no segment and is not
        // drawn.
        if (prev) {
            const TPoint t = WorldToScreen(node.GetHandleTip(spline::HandleIn));
            s.Ellipse({t.X - HandleInRadius, t.Y - HandleInRadius, t.X + HandleInRadius + 1,
                       t.Y + HandleInRadius + 1});
            DashedLine(s, p, t);
        }
        if (next) {
            const TPoint t = WorldToScreen(node.GetHandleTip(spline::HandleOut));
            s.Ellipse({t.X - HandleOutRadius, t.Y - HandleOutRadius, t.X + HandleOutRadius + 1,
                       t.Y + HandleOutRadius + 1});
            DashedLine(s, p, t);
        }
    }
    if (segments) {
        if (prev)
            DrawSegment(s, prev->GetPoint(), prev->GetHandleTip(spline::HandleOut),
                        node.GetHandleTip(spline::HandleIn), node.GetPoint());
        if (next)
            DrawSegment(s, node.GetPoint(), node.GetHandleTip(spline::HandleOut),
                        next->GetHandleTip(spline::HandleIn), next->GetPoint());
    }
}

int TSpline2DWindow::SegmentSteps(const TVektor2D& p0, const TVektor2D& c1, const TVektor2D& c2,
                                  const TVektor2D& p3) {
    // These are the coefficients of p0 + c*t + b*t^2 + a*t^3 for each axis. Half the second
    // derivative is b + 3*a*t, which is linear in t, so its largest size lies at an end: b at t =
    // 0 or b + 3*a at t = 1.
    const double cx = 3 * (c1.a - p0.a), bx = 3 * (c2.a - c1.a) - cx, ax = p3.a - p0.a - cx - bx;
    const double cy = 3 * (c1.b - p0.b), by = 3 * (c2.b - c1.b) - cy, ay = p3.b - p0.b - cy - by;
    const int h = std::max({std::abs(Truncate16(bx + 3 * ax)), std::abs(Truncate16(bx)),
                            std::abs(Truncate16(by + 3 * ay)), std::abs(Truncate16(by))});
    // The step count grows with the root of the bend. For (0, 0), (0, 100), (100, 100), (100, 0)
    // the largest value is 300, which gives 17 steps. Handles at even thirds of a straight line
    // give 0, and the minimum of 1 keeps DrawSegment from dividing by 0.
    return std::max(1, static_cast<int>(std::lround(std::sqrt(double(h)))));
}

void TSpline2DWindow::DrawSegment(TSurface& s, const TVektor2D& p0, const TVektor2D& c1, const TVektor2D& c2,
                                  const TVektor2D& p3) const {
    const double cx = 3 * (c1.a - p0.a), bx = 3 * (c2.a - c1.a) - cx, ax = p3.a - p0.a - cx - bx;
    const double cy = 3 * (c1.b - p0.b), by = 3 * (c2.b - c1.b) - cy, ay = p3.b - p0.b - cy - by;
    const int n = SegmentSteps(p0, c1, c2, p3);
    auto at = [&](int i) {
        const double t = double(i) / n;
        // Whole world units, as the curve's points are drawn.
        return WorldToScreen(std::trunc(p0.a + t * (cx + t * (bx + t * ax))),
                             std::trunc(p0.b + t * (cy + t * (by + t * ay))));
    };
    TPoint from = at(0);
    for (int i = 1; i <= n; ++i) {
        const TPoint to = at(i);
        // Truncation and scaling can put neighbouring steps on the same pixel; those need no line.
        if (to != from) s.Line(from, to);
        from = to;
    }
}

void TSpline2DWindow::DragHandleTo(TSplineNode2D& node, const TVektor2D& p, bool coupled) {
    const int h = DragHandle == TDrag::HandleIn ? spline::HandleIn : spline::HandleOut;
    const int o = h == spline::HandleIn ? spline::HandleOut : spline::HandleIn;
    // The old length has to be read before the tip moves, as the growth of the other handle is
    // measured from it.
    const double oldLength = node.GetHandleLength(h);
    node.SetHandleTip(h, p);
    const bool otherSide = h == spline::HandleIn ? After(node) != nullptr : Before(node) != nullptr;
    if (!otherSide || !coupled) {
        // The handle moved alone, so the angle between the two is stored anew. A later coupled
        // drag then keeps this corner instead of the former angle.
        node.HandleAngle = HandleAngleOf(node);
        return;
    }
    // The angle from handle 2 to handle 1 stays the stored one: the other handle turns with the
    // dragged one, and grows by as much as the dragged one grew.
    const double newLength = node.GetHandleLength(h);
    // If the dragged handle grows from 10 to 14, one of 5 becomes 9. If it shrinks from 10 to 2,
    // the sum is -3 and is held at 0 below. A handle pulled out of its point has no old length to
    // compare, so the other one takes the new length.
    double length =
        oldLength > HandleTolerance ? node.GetHandleLength(o) + (newLength - oldLength) : newLength;
    length = std::max(length, 0.0);
    TVektor2D direction = node.GetHandleDirection(h);
    direction.Normalize();
    // HandleAngle leads from handle 2 to handle 1, so going from 1 to 2 needs the negative angle.
    // With pi/2 stored and handle 1 at (0, 1), handle 2 turns to (1, 0).
    direction = Rotated(direction, h == spline::HandleIn ? -node.HandleAngle : node.HandleAngle);
    node.SetHandleTip(o, node.GetPoint() + direction * length);
}

void TSpline2DWindow::WMMouseMove(TMouseEvent& e) {
    TSplineWindow::WMMouseMove(e);
    TSplineNode2D* node = CurrentNode();
    // The drag flags alone are not enough: a command can clear the current node while a button is
    // still down.
    if (!node || (!DragPoint && DragHandle == TDrag::None)) return;
    const TVektor2D p = ScreenToWorld(e.Pos);
    if (DragPoint)
        node->SetPoint(p);
    else
        DragHandleTo(*node, p, e.LeftDown);
    // The spline is drawn in PaintTools, so redrawing the tools is enough to show the drag.
    RedrawTools();
}

} // namespace ot
