// The mesh editor's mouse: the six editing modes, the transform frame on the marks and its
// hooks, and the mapping placement handle.

#include "core/base/wait_cursor.h"
#include "core/dialogs/common_dialogs.h"
#include "core/mesh/netz_koerper.h"
#include "designer/editors/mesh/mesh_edits.h"
#include "designer/editors/mesh/ntz_window.h"
#include "designer/views/frame_interaction.h"
#include "designer/views/map_interaction.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/mesh_editor_resources.h"
#include "resources/scenova/scenova_commands.h"

#include <cmath>

namespace ot {
namespace {

namespace Cmd = scenova::Cmd;
// The cast to int cuts off the fraction, so half a pixel is added first to round the radius to the
// nearest whole pixel.
constexpr double RadiusRounding = 0.5;

} // namespace

// ---- modes

void TNTZWindow::SetPointerMode() {
    if (EditMode == TMeshMode::RotationNet) RedrawTools();
    // Whatever tool was under way is dropped here, so each mode switch, which passes through this
    // method first, starts with none half finished.
    RotationLine.Active = false;
    NGonCircle.Active = false;
    TriangleDrag = false;
    EditMode = TMeshMode::Pointer;
    EnableRubberBand(true, true);
    PostModeButton(Cmd::PointerMode);
    UpdateMenus();
}

// Unlike the modes of CmModeSwitch, choosing this one again leaves it on.
void TNTZWindow::CmNewPointsMode() {
    if (EditMode == TMeshMode::NewPoints) return;
    SetPointerMode();
    EditMode = TMeshMode::NewPoints;
    EnableRubberBand(false, false);
    PostModeButton(Cmd::NewPoints);
}

void TNTZWindow::CmModeSwitch(TMeshMode mode) {
    // Choosing the mode again switches it off.
    const bool again = EditMode == mode;
    // Overwrites EditMode, which is why the comparison with the wanted mode is made before it.
    // When the mode was chosen again, this call alone completes the return to pointer mode.
    SetPointerMode();
    if (again) return;
    EditMode = mode;
    // Only the quad mode works from a finished band, in RubberBandDone. The other modes entered
    // here use the mouse messages themselves, so the band is turned off for them.
    const bool bands = mode == TMeshMode::Quads;
    EnableRubberBand(bands, bands);
    switch (mode) {
    case TMeshMode::DragTriangle:
        PostModeButton(Cmd::DragTriangles);
        TriangleDrag = false;
        break;
    case TMeshMode::Quads:
        PostModeButton(Cmd::NewQuads);
        break;
    case TMeshMode::NGon:
        PostModeButton(Cmd::NewPolygons);
        break;
    case TMeshMode::RotationNet:
        PostModeButton(Cmd::RotationNet);
        // The line is active without a press: it follows the mouse from now on and is settled by
        // the next button release. FirstMove stays true until a mouse move has given the line a
        // position.
        RotationLine.Active = true;
        RotationLine.FirstMove = true;
        break;
    case TMeshMode::Pointer:
    case TMeshMode::NewPoints:
        break;
    }
    UpdateMenus();
}

void TNTZWindow::CmOnlyCurrentNet() {
    // Read by the click and the band in pointer mode when they look for vertices. Marks already
    // set in other nets stay.
    CurrentOnly = !CurrentOnly;
    UpdateMenus();
}

void TNTZWindow::CmClearMarks() {
    DeleteFrame();
    ClearMarks();
}

void TNTZWindow::CmMappingHandle() {
    TWindow* frame = Workspace() ? &Workspace()->Frame() : nullptr;
    // The command works as a toggle. The test for a body comes after this branch, so an existing
    // handle can be removed even when there is no body.
    if (MapHandle) {
        if (frame) frame->CheckCommand(MappingHandleCommand, false);
        MapHandle.reset();
        EnableRubberBand(true, true);
        return;
    }
    if (!BodyPtr) return;
    if (frame) frame->CheckCommand(MappingHandleCommand, true);
    MapHandle = std::make_unique<TMapInteraction>(CurrentNet(), *this);
    EnableRubberBand(false, false);
}

// ---- the transform frame on the marks

std::unique_ptr<TFrameTool> TNTZWindow::NewFrame(bool scaleAboutCentre) {
    return std::make_unique<TFrameInteraction>(*this, scaleAboutCentre);
}

// Does nothing when there is no frame or when the marks yield no box, so callers need not test for
// either.
void TNTZWindow::FitFrame() {
    const auto box = MarksBox(MarkList);
    if (!Frame() || !box) return;
    Frame()->SetBox(box->first, box->second, false);
}

void TNTZWindow::CmMarkingFrame() {
    SetPointerMode();
    if (MarkList.Empty() || Frame()) return;
    PrepareMarks();
    // The frame has to be installed before FitFrame, which reaches it through Frame() and would
    // otherwise return without setting a box.
    SetFrame(NewFrame(Settings.Markierungsweise == TMarkierungsweise::ScaleAboutCentre));
    FitFrame();
    Frame()->SetViewPivot();
    Frame()->Show();
}

void TNTZWindow::Translate(const TVektor2D& offset, const TKoordSystem&) {
    if (MarkList.Empty() || !BodyPtr) return;
    PrepareMarks();
    // Sent while the vertices still have their old positions; Scale and Rotate keep the same
    // order.
    BroadcastToOthers(TObjectChangingMsg{BodyPtr});
    TranslateMarks(MarkList, ViewVectorToWorld(offset));
    BodyPtr->SetChanged();
    Announce();
    SetModified();
}

void TNTZWindow::Scale(double fu, double fv, double fdepth, bool, const TVektor&, const TKoordSystem&) {
    if (MarkList.Empty() || !BodyPtr) return;
    PrepareMarks();
    BroadcastToOthers(TObjectChangingMsg{BodyPtr});
    // The factors come along the view's two axes and its depth, so they are reassigned to the
    // world axes for the current view before the marks are scaled.
    ScaleMarks(MarkList, ViewFactorsToWorld(View(), fu, fv, fdepth));
    BodyPtr->SetChanged();
    Announce();
    SetModified();
}

void TNTZWindow::Rotate(double angle, const TVektor& pivotPoint, const TKoordSystem&) {
    if (MarkList.Empty() || !BodyPtr) return;
    PrepareMarks();
    BroadcastToOthers(TObjectChangingMsg{BodyPtr});
    RotateMarks(MarkList, View(), angle, pivotPoint);
    BodyPtr->SetChanged();
    if (Frame()) {
        // Turning the marks changes the extent of their box, so the old box is dropped and
        // measured again from the turned vertices. Translate and Scale do no such refit.
        Frame()->ClearBox();
        FitFrame();
        Frame()->SetViewPivot();
        Frame()->Show();
    }
    Announce();
    SetModified();
}

// ---- mouse

void TNTZWindow::WMLButtonDown(TMouseEvent& e) {
    // The press is offered to the frame first, then to the mapping handle, and reaches the editing
    // mode only if both let it pass.
    TKooWindow::WMLButtonDown(e);
    if (!BodyPtr) return;
    if (Frame()) {
        Frame()->LButtonDown(e);
        // Frame() is asked again because handling the press may have removed the frame. The move
        // and release handlers repeat this test for the same reason.
        if (Frame() && !Frame()->PassesEvent()) {
            CaptureMouse();
            return;
        }
        // A click beside the frame gives it up with the marks, and goes on.
        DeleteFrame();
        ClearMarks();
    }
    if (MapHandle) {
        MapHandle->LButtonDown(e);
        if (!MapHandle->PassesEvent()) return;
    }
    const TVektor2D p = ScreenToWorld(e.Pos);
    switch (EditMode) {
    case TMeshMode::Pointer:
        for (TNetz& net : BodyPtr->Nets) {
            if (CurrentOnly && &net != &CurrentNet()) continue;
            // Every vertex in reach, not only the nearest: coincident vertices of several nets.
            for (TPunkt& v : net.EditVertices())
                if (IsNearPoint(p, v.Position)) AddMark(net, v);
        }
        UpdateMenus();
        break;
    case TMeshMode::NewPoints: {
        TNetz& net = CurrentNet();
        net.EditVertices().EmplaceFront(ViewToWorld(p));
        net.SetChanged();
        BodyPtr->SetChanged();
        const TVertexAddedMsg m{Index, BodyPtr};
        // BroadcastToOthers leaves this window out, so it gets the same message separately.
        Send(m);
        BroadcastToOthers(m);
        break;
    }
    case TMeshMode::DragTriangle:
        for (TDreieck& t : CurrentNet().EditTriangles()) {
            static constexpr int Edges[3][2] = {{0, 1}, {1, 2}, {0, 2}};
            for (const auto& edge : Edges)
                if (IsNearEdge(Mapping(), p, t.Position(edge[0]), t.Position(edge[1]))) {
                    // These point at the net's own vertices and are held until the release, where
                    // their positions are read.
                    EdgeEndA = t.Corner(edge[0]);
                    EdgeEndB = t.Corner(edge[1]);
                    TriangleDrag = true;
                    // Starts at the press, so a release without any move still has an apex.
                    Apex = ViewToWorld(p);
                    RedrawTools();
                    break;
                }
            // The break above leaves only the loop over the three edges. This one ends the search
            // through the triangles, so the first edge in reach wins.
            if (TriangleDrag) break;
        }
        // With the capture, the release arrives even when the button is let go outside the window.
        // Without a hit there is no drag to finish and nothing is captured.
        if (TriangleDrag) CaptureMouse();
        break;
    case TMeshMode::NGon:
        NGonCircle.Active = true;
        NGonCircle.FirstMove = true;
        NGonCircle.Pos = e.Pos;
        // A click without a move leaves the radius at 0, and WMLButtonUp then makes no polygon.
        NGonCircle.Radius = 0;
        CaptureMouse();
        break;
    // Quads are made when the rubber band is finished, and the rotation net on the button's
    // release, so the press has nothing to do for them.
    case TMeshMode::Quads:
    case TMeshMode::RotationNet:
        break;
    }
    if (EditMode == TMeshMode::Pointer || EditMode == TMeshMode::NewPoints ||
        EditMode == TMeshMode::DragTriangle)
        SetModified();
}

void TNTZWindow::WMMouseMove(TMouseEvent& e) {
    TKooWindow::WMMouseMove(e);
    if (!BodyPtr) return;
    if (Frame()) {
        Frame()->MouseMove(e);
        if (Frame() && !Frame()->PassesEvent()) return;
    }
    if (MapHandle) {
        MapHandle->MouseMove(e);
        if (!MapHandle->PassesEvent()) return;
    }
    if (!CursorSet()) {
        // Indexed by the mode's number less one, so the entries must stand in the order of
        // TMeshMode, and a new mode needs its cursor at the matching place.
        static constexpr TViewCursor Cursors[] = {TViewCursor::PunktZeiger,   TViewCursor::Punkte,
                                                  TViewCursor::DreieckZiehen, TViewCursor::Vierecke,
                                                  TViewCursor::NEck,          TViewCursor::Kreuz};
        SetViewCursor(Cursors[static_cast<int>(EditMode) - 1]);
    }
    switch (EditMode) {
    case TMeshMode::DragTriangle:
        if (TriangleDrag) {
            Apex = ViewToWorld(ScreenToWorld(e.Pos));
            RedrawTools();
        }
        break;
    case TMeshMode::NGon:
        if (NGonCircle.Active) {
            NGonCircle.FirstMove = false;
            // With the centre at (100, 100) and the mouse at (103, 105), the distance is about
            // 5.83; adding 0.5 gives 6.33, stored as 6.
            NGonCircle.Radius = static_cast<int>(
                std::hypot(NGonCircle.Pos.X - e.Pos.X, NGonCircle.Pos.Y - e.Pos.Y) + RadiusRounding);
            RedrawTools();
        }
        break;
    case TMeshMode::RotationNet:
        if (RotationLine.Active) {
            RotationLine.FirstMove = false;
            // Only the horizontal position counts, since MakeRotationNet is given nothing but this
            // X.
            RotationLine.Pos.X = e.Pos.X;
            RedrawTools();
        }
        break;
    case TMeshMode::Pointer:
    case TMeshMode::NewPoints:
    case TMeshMode::Quads:
        break;
    }
}

std::optional<std::int16_t> TNTZWindow::AskSteps(int titleId, int labelId, std::int16_t preset) {
    std::int16_t value = preset;
    // The dialog edits value in place, starting from the preset. Anything but OK gives no value,
    // and the callers then build nothing.
    if (TScrollEditDialog(this, titleId, labelId, MinSteps, MaxSteps, value).Execute() != IdOk)
        return std::nullopt;
    return value;
}

void TNTZWindow::WMLButtonUp(TMouseEvent& e) {
    TKooWindow::WMLButtonUp(e);
    if (!BodyPtr) return;
    // A frame that is not being dragged does not see the release, which goes on to the handle and
    // the mode.
    if (Frame() && Frame()->IsDragging()) {
        Frame()->LButtonUp(e);
        if (Frame() && !Frame()->PassesEvent()) return;
    }
    if (MapHandle) {
        MapHandle->LButtonUp(e);
        if (!MapHandle->PassesEvent()) return;
    }
    if (EditMode == TMeshMode::DragTriangle && TriangleDrag) {
        TriangleDrag = false;
        // Copies: the new triangle shares the edge's vertices.
        const TVektor a = EdgeEndA->Position, b = EdgeEndB->Position, apex = Apex;
        EdgeEndA = EdgeEndB = nullptr;
        CurrentNet().AddTriangle(a, apex, b, true);
        RedrawTools();
        NotifyNetChanged();
        BroadcastToOthers(TObjectChangedMsg{BodyPtr});
        ReleaseMouse();
    } else if (EditMode == TMeshMode::NGon && NGonCircle.Active) {
        NGonCircle.Active = false;
        RedrawTools();
        // Given back before the dialog opens, because a capture held by this window would keep the
        // mouse from the dialog.
        ReleaseMouse();
        if (NGonCircle.Radius > 0) {
            if (const auto steps =
                    AskSteps(scenova::MeshText::NGonTitle, scenova::MeshText::NGonLabel, DefaultSteps)) {
                NGonCircle.Steps = *steps;
                MakeNGon(NGonCircle.Pos, NGonCircle.Radius, *steps);
                NotifyNetChanged();
            }
        }
    } else if (EditMode == TMeshMode::RotationNet && RotationLine.Active) {
        RotationLine.Active = false;
        // Taken from the release itself, so the position is right even if no move came before it.
        RotationLine.Pos.X = e.Pos.X;
        ReleaseMouse();
        if (const auto steps =
                AskSteps(scenova::MeshText::RotationTitle, scenova::MeshText::RotationLabel, DefaultSteps)) {
            RotationLine.Steps = *steps;
            // Created only after the dialog has closed, so the wait cursor covers the building and
            // not the user's input.
            TWaitCursor wait;
            MakeRotationNet(RotationLine.Pos.X, *steps);
            NotifyNetChanged();
        }
        InvalidateScene();
        // Runs after a cancelled dialog too: the mode serves for one net and must be chosen again,
        // while the polygon and triangle modes stay on.
        SetPointerMode();
    }
    SetModified();
}

void TNTZWindow::WMRButtonDown(TMouseEvent& e) {
    TKooWindow::WMRButtonDown(e);
    if (!BodyPtr) return;
    if (Frame()) {
        if (Frame()->IsActive()) {
            Frame()->RButtonDown(e);
            if (Frame() && Frame()->GetPalette()) {
                // One tool edits at a time: the other windows end theirs.
                BroadcastToOthers(TEndToolsMsg{});
                PlacePalette(e, Frame());
            }
        }
        if (Frame() && !Frame()->PassesEvent()) return;
        // Unlike a left click beside the frame, this does not clear the marks.
        DeleteFrame();
    }
    // The two coordinates this view shows become those of the reference point, which the other
    // views take as their third coordinate.
    const TVektor2D p = ScreenToWorld(e.Pos);
    TVektor r = ReferencePoint();
    // The coordinate that the view does not show is kept. From a reference point (1, 2, 3), a
    // click at (5, 6) gives (5, 6, 3) in XY, (1, 6, 5) in YZ and (5, 2, 6) in XZ.
    switch (View()) {
    case TView::XY:
        r.a = p.a, r.b = p.b;
        break;
    case TView::YZ:
        r.c = p.a, r.b = p.b;
        break;
    case TView::XZ:
        r.a = p.a, r.c = p.b;
        break;
    }
    SetReferencePoint(r);
    if (Workspace()) Workspace()->ShowHint(LoadString(scenova::MeshText::ThirdCoordinate));
}

bool TNTZWindow::RubberBandDone(double x0, double y0, double x1, double y1) {
    // The base class has the first claim on the band; when it has used it, no vertices are marked
    // and no quad is made.
    if (TKooWindow::RubberBandDone(x0, y0, x1, y1)) return true;
    if (!BodyPtr) return true;
    if (EditMode == TMeshMode::Pointer) {
        for (TNetz& net : BodyPtr->Nets) {
            if (CurrentOnly && &net != &CurrentNet()) continue;
            for (TPunkt& v : net.EditVertices())
                if (IsInRubberBand(v.Position)) MarkList.Add(net, v);
        }
        RedrawTools();
        SetModified();
    } else if (EditMode == TMeshMode::Quads) {
        // The band's two opposite corners are enough for the quad; the view tells BandQuad in
        // which plane it lies.
        const auto q = BandQuad(View(), ViewToWorld({x0, y0}), ViewToWorld({x1, y1}));
        CurrentNet().AddQuad(q[0], q[1], q[2], q[3], true);
        NotifyNetChanged();
        SetModified();
    }
    UpdateMenus();
    return true;
}

void TNTZWindow::MakeNGon(TPoint centre, int radius, std::int16_t steps) {
    // The angle below is divided by steps, so a count under 1 must not get past here.
    if (!BodyPtr || steps < 1) return;
    TWaitCursor wait;
    const double r = PixelsToWorld(radius);
    const double step = 2.0 * std::numbers::pi / steps;
    const TVektor2D m = ScreenToWorld(centre);
    const TVektor c = ViewToWorld(m);
    TNetz& net = CurrentNet();
    // Builds a fan around the centre. With 4 steps, radius 2 and the centre at (0, 0), the first
    // triangle has the view points (2, 0), (0, 0) and (0, 2).
    for (int i = 0; i < steps; ++i) {
        const TVektor2D p{m.a + r * std::cos(i * step), m.b + r * std::sin(i * step)};
        // Computed by the same expression as the next round's p, so neighbouring triangles get
        // exactly equal corners. Angles come from i and are not summed up, which keeps rounding
        // errors from growing.
        const TVektor2D q{m.a + r * std::cos((i + 1) * step), m.b + r * std::sin((i + 1) * step)};
        net.AddTriangle(ViewToWorld(p), c, ViewToWorld(q), true);
    }
    SetModified();
}

} // namespace ot
