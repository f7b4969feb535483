/*
 * Lets the user edit a camera with the mouse in one view, leaving the geometry to TCameraHandle.
 * Activate sets Active and opens the palette; from then on LButtonDown picks a point, MouseMove
 * applies steps and LButtonUp records, keeps or restores the result. Dragging ties these three
 * together and is None between drags. PassOn tells after a mouse event whether it is left to the
 * window. Editing ends through EndEditing or, with the view, in the destructor, and both announce
 * it to the window's children.
 */
#include "designer/views/camera_interaction.h"

#include "core/scene/kamera.h"
#include "designer/shell/tool_bars.h"
#include "designer/views/koo_window.h"
#include "designer/views/tool_hints.h"
#include "designer/views/tool_support.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_commands.h"
#include "resources/scenova/tool_resources.h"

#include <cmath>

namespace ot {
namespace {

namespace Cmd = scenova::Cmd;
namespace Text = scenova::ToolText;
// The marker: a square (half its side in pixels) around the position mark.
constexpr int BoxHalf = 5;

int HoverText(TCameraDrag d) {
    switch (d) {
    case TCameraDrag::Position:
        return Text::CameraPositionHint;
    case TCameraDrag::Reference:
        return Text::CameraReferenceHint;
    case TCameraDrag::Near:
        return Text::NearLimitHint;
    case TCameraDrag::Far:
        return Text::FarLimitHint;
    case TCameraDrag::Edge1:
    case TCameraDrag::Edge2:
        return Text::ViewAngleHint;
    case TCameraDrag::None:
        break;
    }
    return 0;
}

} // namespace

TCameraInteraction::TCameraInteraction(TKamera& camera, TKooWindow& window)
    : TInteraction(window), Handle(camera) {}

// EndEditing clears Active when the editing ends normally, so the end message goes out once per
// activation.
TCameraInteraction::~TCameraInteraction() {
    ClosePalette(Window, Palette);
    // The camera windows leave their box display when the editing ends with the view.
    if (Active) BroadcastToChildren(Window, TCameraDragEndMsg{&Camera()});
}

bool TCameraInteraction::HitsMark(TPoint client) const {
    return HitsHandlePoint(Window.ScreenToWorld(client), Handle.Points(Window.View()).Position,
                           Window.Zoom());
}

void TCameraInteraction::Activate(const TMouseEvent& e) {
    PassOn = true;
    if (Active || !HitsMark(e.Pos)) return;
    Active = true;
    PassOn = false;
    auto& bar = MakeWindow<TCameraEditorBar>(&Window, "", false);
    Palette = &bar;
    bar.Show();
    bar.PostCommand(Camera().DepthOfField ? Cmd::DepthOfField : Cmd::NoDepthOfField);
    bar.SetListener(this);
    Window.RedrawTools();
    BroadcastToChildren(Window, TCameraDragStartMsg{&Camera()});
}

void TCameraInteraction::EndEditing() {
    Active = false;
    Dragging = TCameraDrag::None;
    ClosePalette(Window, Palette);
    Window.RedrawTools();
    Window.Send(TToolEndedMsg{});
    BroadcastToChildren(Window, TCameraDragEndMsg{&Camera()});
}

// The depth-of-field commands act even while the handle is inactive; EndCommand needs an active
// one.
void TCameraInteraction::Command(TCommandId id) {
    if (TWindow* p = LivePalette(Window, Palette)) p->PostCommand(id);
    if (id == Cmd::DepthOfField || id == Cmd::NoDepthOfField) {
        Camera().DepthOfField = id == Cmd::DepthOfField;
        MarkEdited(Window);
        Window.RedrawTools();
        Window.BroadcastToOthers(TCameraChangedMsg{&Camera()});
    } else if (id == EndCommand && Active) {
        EndEditing();
    }
}

void TCameraInteraction::LButtonDown(const TMouseEvent& e) {
    // A press that hits none of the points is left to the window (the frame, picking).
    PassOn = true;
    if (!Active) return;
    const TVektor2D p = Window.ScreenToWorld(e.Pos);
    Dragging = Handle.PressTarget(p, Window.Mapping());
    if (Dragging == TCameraDrag::None) return;
    // One snapshot object serves all drags. Its values are refreshed at each press that hits,
    // before the first step, because Restore and the rotation recorded in LButtonUp need the
    // camera as it was.
    if (!Snapshot) Snapshot = std::make_unique<TKamera>();
    Snapshot->Assign(Camera());
    // PressPoint stays put for the whole drag, while MousePoint advances with each accepted step.
    PressPoint = MousePoint = p;
    PassOn = false;
    BeginPointDrag(Window);
}

void TCameraInteraction::MouseMove(const TMouseEvent& e) {
    PassOn = false;
    const TVektor2D p = Window.ScreenToWorld(e.Pos);
    if (!Window.CursorSet()) {
        // With depth of field off, a spot over a hidden limit point is no hover target but still
        // counts in HitsAny, so hint and cursor stay as they are there.
        const TCameraDrag over = Handle.HoverTarget(p, Window.Mapping());
        if (over != TCameraDrag::None) {
            ShowToolHint(Window, LoadString(HoverText(over)));
            Cursor = Window.ViewCursor();
            Window.SetViewCursor(TViewCursor::Move);
            Window.SetCursorSet(true);
        } else if (!Handle.HitsAny(p, Window.Mapping())) {
            ShowToolHint(Window, "");
            Window.SetViewCursor(TViewCursor::Kreuz);
        }
    }
    if (Dragging == TCameraDrag::None || !Active || p == MousePoint) return;
    // A refused step keeps the last accepted point: the difference grows until it is acceptable.
    if (!Handle.Step(Dragging, MousePoint, p, Window.View())) return;
    TKamera& camera = Camera();
    switch (Dragging) {
    case TCameraDrag::Position:
        ShowToolHint(Window, HintPoint(LoadString(Text::CameraPosition), camera.GetPosition()));
        break;
    case TCameraDrag::Reference:
        ShowToolHint(Window, HintPoint(LoadString(Text::CameraReference),
                                       camera.GetPosition() + camera.GetAimVector()));
        break;
    case TCameraDrag::Near:
        ShowToolHint(Window, HintValue(LoadString(Text::NearLimit), camera.DepthNear));
        break;
    case TCameraDrag::Far:
        ShowToolHint(Window, HintValue(LoadString(Text::FarLimit), camera.DepthFar));
        break;
    case TCameraDrag::Edge1:
    case TCameraDrag::Edge2:
        ShowToolHint(Window, HintDegrees(LoadString(Text::ViewAngle), camera.GetViewAngle()));
        break;
    case TCameraDrag::None:
        break;
    }
    MousePoint = p;
    Window.RedrawTools();
    Window.BroadcastToOthers(TCameraChangedMsg{&camera});
    MarkEdited(Window);
}

// Requires the snapshot taken in LButtonDown. The handle's limit offsets are not part of the
// camera, so they are derived again once Assign has brought back the old aim and depths.
void TCameraInteraction::Restore() {
    TKamera& camera = Camera();
    // Back to the old position first, so that descendants taken along go back as well.
    const TVektor p = Snapshot->GetPosition();
    camera.SetPosition(p.a, p.b, p.c);
    camera.Assign(*Snapshot);
    camera.UpdateViewPlane();
    Handle.ResetLimits();
    Window.BroadcastToOthers(TCameraChangedMsg{&camera});
}

void TCameraInteraction::LButtonUp(const TMouseEvent& e) {
    // Dragging is cleared before anything else, so an Update arriving during the calls below no
    // longer counts as mid-drag; the rest works with the local copy.
    const TCameraDrag drag = Dragging;
    Dragging = TCameraDrag::None;
    PassOn = drag == TCameraDrag::None;
    if (PassOn) return;
    EndPointDrag(Window);
    const TView view = Window.View();
    const TVektor2D p = Window.ScreenToWorld(e.Pos);
    TWorkspace* ws = Window.Workspace();
    TKamera& camera = Camera();
    bool restored = false;
    if (ws && ws->InAnimationMode()) {
        // Limit and edge drags record no event, so this stays true for them and their result is
        // kept.
        bool recorded = true;
        if (drag == TCameraDrag::Position) {
            // One event covers the whole drag: pressed at (2, 1) and released at (5, 3), it
            // records the view-plane offset (3, 2), not the single steps.
            recorded = ws->RecordTranslation(camera, ViewVectorToWorld(view, p - PressPoint));
        } else if (drag == TCameraDrag::Reference) {
            const TVektor angles = AimTurnAngles(view, Snapshot->GetAimVector(), camera.GetAimVector());
            recorded = ws->RecordRotation(camera, angles.a, angles.b, angles.c);
        }
        if (!recorded) {
            Restore();
            restored = true;
        }
    }
    // Restore has already put the limits on the old line of sight, so only a kept drag needs
    // settling.
    if (!restored) Handle.SettleLimits(drag);
    Window.RedrawTools();
    AnnounceDescendantsChanging(Window, camera);
}

void TCameraInteraction::Update() {
    // In mid-drag the offsets may point off the line of sight; a reset would snap the dragged
    // limit away from the mouse.
    if (Dragging == TCameraDrag::None) Handle.ResetLimits();
    Invalidate();
}

void TCameraInteraction::Draw(TSurface& surface) {
    const TViewMapping& view = Window.Mapping();
    const TCameraPoints pt = Handle.Points(view.View);
    const TPoint s = view.WorldToScreen(pt.Position);
    surface.SetInvert(Active);
    surface.FrameRect({s.X - BoxHalf, s.Y - BoxHalf, s.X + BoxHalf + 1, s.Y + BoxHalf + 1});
    DrawPositionMark(surface, s);
    if (Active) {
        const TPoint a = view.WorldToScreen(pt.Reference);
        const TPoint e1 = view.WorldToScreen(pt.Edge1), e2 = view.WorldToScreen(pt.Edge2);
        surface.Line(s, a);
        DrawHandleSquare(surface, a);
        surface.Line(s, e1);
        DrawHandleSquare(surface, e1);
        surface.Line(s, e2);
        DrawHandleSquare(surface, e2);
        // The order of the end points matters to the arc, and the XZ view takes the opposite order
        // to the other views.
        if (view.View == TView::XZ)
            DrawArc(surface, s, e1, e2);
        else
            DrawArc(surface, s, e2, e1);
        if (Camera().DepthOfField) {
            DrawHandleSquare(surface, view.WorldToScreen(pt.Far));
            DrawHandleSquare(surface, view.WorldToScreen(pt.Near));
            // The radius is the projected offset, so the circle runs through the limit's square:
            // an offset of 10 at 60 degrees to the view plane projects to 5 and, at zoom 2, gives
            // radius 10.
            DrawCircle(surface, s, ViewPlanePoint(view.View, Handle.FarOffset()).Length() * view.Zoom);
            DrawCircle(surface, s, ViewPlanePoint(view.View, Handle.NearOffset()).Length() * view.Zoom);
        }
    }
    // The surface is handed back uninverted for whatever is drawn next.
    surface.SetInvert(false);
}

// The marks are drawn over the view's picture, which they never change.
void TCameraInteraction::Invalidate() { Window.RedrawTools(); }

} // namespace ot
