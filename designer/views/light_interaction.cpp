/*
 * Runs the editing of one light by mouse and palette. Activate opens the palette; after that a
 * press picks a handle point, each mouse move applies a step to the light at once, and the release
 * ends the drag and, in animation mode, records it. Dragging carries the chosen point from press
 * to release, and Ghost keeps the state at the press for recording or undoing. PassOn is set by
 * the mouse methods to tell whether the event is left to the window.
 */
#include "designer/views/light_interaction.h"

#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "designer/shell/lichtquellen_dialog.h"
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
constexpr double DegreesPerRadian = 180.0 / geom::Pi;

int HoverText(TLightDrag d) {
    switch (d) {
    case TLightDrag::Position:
        return Text::LightPositionHint;
    case TLightDrag::Reference:
        return Text::LightReferenceHint;
    case TLightDrag::Range:
        return Text::RangeHint;
    case TLightDrag::BeamMinus:
    case TLightDrag::BeamPlus:
        return Text::BeamHint;
    case TLightDrag::None:
        break;
    }
    return 0;
}

// Compares addresses, not contents, so a light with equal values elsewhere in the scene does not
// count.
bool IsLightOf(TSzene& scene, const TLichtquelle& light) {
    for (const TKoerper& entry : scene.Lights)
        if (&entry == &light) return true;
    return false;
}

} // namespace

TLightInteraction::TLightInteraction(TSzene& scene, TLichtquelle& light, TKooWindow& window)
    : TInteraction(window), Scene(scene), Handle(light) {}

// The palette has this object as its listener, so it must not outlive it.
TLightInteraction::~TLightInteraction() { ClosePalette(Window, Palette); }

bool TLightInteraction::HitsMark(TPoint client) const {
    return HitsHandlePoint(Window.ScreenToWorld(client), Handle.Points(Window.View()).Position,
                           Window.Zoom());
}

void TLightInteraction::Activate(const TMouseEvent& e) {
    // Set first, so that a click on an already active light or beside the mark is passed on.
    PassOn = true;
    if (Active || !HitsMark(e.Pos)) return;
    Active = true;
    PassOn = false;
    auto& bar = MakeWindow<TLightEditorBar>(&Window, "", false);
    Palette = &bar;
    bar.Show();
    bar.PostCommand(Light().RangeLimit ? Cmd::RangeLimitOn : Cmd::RangeLimitOff);
    bar.PostCommand(Light().Spot ? Cmd::SpotLight : Cmd::PointLight);
    bar.SetListener(this);
    Window.RedrawTools();
}

void TLightInteraction::Command(TCommandId id) {
    // The palette gets each command too, as long as it still exists; this comes before EndCommand
    // closes it.
    if (TWindow* p = LivePalette(Window, Palette)) p->PostCommand(id);
    TLichtquelle& light = Light();
    if (id == Cmd::RangeLimitOn || id == Cmd::RangeLimitOff) {
        light.RangeLimit = id == Cmd::RangeLimitOn;
        MarkEdited(Window);
        Window.RedrawTools();
    } else if (id == Cmd::SpotLight || id == Cmd::PointLight) {
        light.Spot = id == Cmd::SpotLight;
        MarkEdited(Window);
        Window.RedrawTools();
    } else if (id == Cmd::LightParameters) {
        // The lights dialog on this light alone. Afterwards every view builds its light handles
        // anew, this one included; so it runs after this command has returned, and only while
        // the light is still one of the scene's.
        if (TWorkspace* ws = Window.Workspace())
            ws->Frame().PostTask([ws, edited = &light](TWindow& frame) {
                // The task runs later and captures neither this object nor its scene. It asks the
                // workspace for the current scene and looks the light up there, before the dialog
                // gets it.
                TSzene* scene = ws->Scene();
                if (!scene || !IsLightOf(*scene, *edited)) return;
                TLichtquellenDialog(&frame, *scene, edited).Execute();
                for (TWindow* w : ws->BroadcastReceivers())
                    if (!w->IsDestroyed()) w->Send(TLightsChangedMsg{});
                ws->SetModified();
            });
    } else if (id == EndCommand) {
        Active = false;
        // With the drag cleared, a button release that still follows records nothing and is passed
        // on.
        Dragging = TLightDrag::None;
        ClosePalette(Window, Palette);
        Window.RedrawTools();
        // Sent last, when the light is already inactive and its palette closed.
        Window.Send(TToolEndedMsg{});
    }
}

void TLightInteraction::LButtonDown(const TMouseEvent& e) {
    // A press that hits none of the points is left to the window (the frame, picking).
    PassOn = true;
    if (!Active) return;
    const TVektor2D p = Window.ScreenToWorld(e.Pos);
    Dragging = Handle.PressTarget(p, Window.Mapping());
    if (Dragging == TLightDrag::None) return;
    // PressPoint stays fixed until the release, which needs the whole movement; MousePoint
    // advances with each accepted step.
    PressPoint = MousePoint = p;
    if (!Ghost) Ghost = std::make_unique<TLichtquelle>();
    // The ghost object is created once and refilled at every press, so Restore goes back to the
    // start of the current drag and no further.
    CopyLightState(Light(), *Ghost);
    PassOn = false;
    BeginPointDrag(Window);
}

void TLightInteraction::MouseMove(const TMouseEvent& e) {
    PassOn = false;
    const TVektor2D p = Window.ScreenToWorld(e.Pos);
    if (!Window.CursorSet()) {
        const TLightDrag over = Handle.HoverTarget(p, Window.Mapping());
        if (over != TLightDrag::None) {
            // While an edge is dragged the hint shows the current angle; the general text for an
            // edge would overwrite it, as the mouse stays over the edge it drags.
            const bool edgeDragged = Dragging == TLightDrag::BeamMinus || Dragging == TLightDrag::BeamPlus;
            const bool edge = over == TLightDrag::BeamMinus || over == TLightDrag::BeamPlus;
            if (!(edge && edgeDragged)) ShowToolHint(Window, LoadString(HoverText(over)));
            Cursor = Window.ViewCursor();
            Window.SetViewCursor(TViewCursor::Move);
            Window.SetCursorSet(true);
        } else if (Dragging == TLightDrag::None) {
            ShowToolHint(Window, "");
            Window.SetViewCursor(TViewCursor::Kreuz);
        }
    }
    if (Dragging == TLightDrag::None || !Active || p == MousePoint) return;
    // A refused step leaves MousePoint where it was, so the next accepted one covers the whole
    // movement since the last change.
    if (!Handle.Step(Dragging, MousePoint, p, Window.View())) return;
    TLichtquelle& light = Light();
    switch (Dragging) {
    case TLightDrag::Position:
        ShowToolHint(Window, HintPoint(LoadString(Text::LightPosition), light.GetPosition()));
        break;
    case TLightDrag::Reference:
        ShowToolHint(Window,
                     HintPoint(LoadString(Text::LightReference), light.GetPosition() + light.GetAimVector()));
        break;
    case TLightDrag::Range:
        ShowToolHint(Window, HintValue(LoadString(Text::Range), light.Range));
        break;
    case TLightDrag::BeamMinus:
    case TLightDrag::BeamPlus:
        // BeamAngle is half the cone in radians, the hint shows the full opening in degrees: pi/6
        // appears as 60.
        ShowToolHint(Window, HintDegrees(LoadString(Text::Beam), 2 * light.BeamAngle * DegreesPerRadian));
        break;
    case TLightDrag::None:
        break;
    }
    MousePoint = p;
    MarkEdited(Window);
    Window.RedrawTools();
}

// Needs the ghost filled by LButtonDown, so it may only be called for a drag that began there.
void TLightInteraction::Restore() {
    TLichtquelle& light = Light();
    // Back to the old position first, so that descendants taken along go back as well.
    const TVektor p = Ghost->GetPosition();
    light.SetPosition(p.a, p.b, p.c);
    CopyLightState(*Ghost, light);
    // A fresh handle takes its range vector from the restored aim and range; the old one would
    // keep the dragged vector.
    Handle = TLightHandle(light);
}

void TLightInteraction::LButtonUp(const TMouseEvent& e) {
    // Kept in a local because the member is cleared before the work that depends on it.
    const TLightDrag drag = Dragging;
    Dragging = TLightDrag::None;
    PassOn = drag == TLightDrag::None;
    if (PassOn) return;
    EndPointDrag(Window);
    const TView view = Window.View();
    const TVektor2D p = Window.ScreenToWorld(e.Pos);
    TWorkspace* ws = Window.Workspace();
    TLichtquelle& light = Light();
    if (ws && ws->InAnimationMode()) {
        // Stays true for the range point and the cone edges: they record nothing here and their
        // change remains on the light.
        bool recorded = true;
        if (drag == TLightDrag::Position) {
            // The steps have already moved the light, so the event gets the total from press to
            // release: from (10, 0) to (25, 0) it is 15 along the first view axis, however many
            // steps it took.
            recorded = ws->RecordTranslation(light, ViewVectorToWorld(view, p - PressPoint));
        } else if (drag == TLightDrag::Reference) {
            // The rotation is measured between the aim at the press, kept in the ghost, and the
            // aim now.
            const TVektor angles = AimTurnAngles(view, Ghost->GetAimVector(), light.GetAimVector());
            recorded = ws->RecordRotation(light, angles.a, angles.b, angles.c);
        }
        if (!recorded) Restore();
    }
    // Comes after a possible Restore, so the range point is laid on the aim that finally holds. A
    // reference drag turns the aim away from the range vector, a range drag moves the vector off
    // the aim.
    if (drag == TLightDrag::Reference || drag == TLightDrag::Range) Handle.SettleRange();
    Window.RedrawTools();
    AnnounceDescendantsChanging(Window, light);
}

void TLightInteraction::Draw(TSurface& surface) {
    const TViewMapping& view = Window.Mapping();
    const TLightPoints pt = Handle.Points(view.View);
    const TPoint s = view.WorldToScreen(pt.Position);
    // Only an active handle is drawn inverted; the mode is switched off at the end so that later
    // drawing on this surface is not affected.
    surface.SetInvert(Active);
    DrawPositionMark(surface, s);
    if (Active) {
        const TLichtquelle& light = Light();
        const TPoint a = view.WorldToScreen(pt.Reference);
        surface.Line(s, a);
        DrawHandleSquare(surface, a);
        if (light.RangeLimit) {
            DrawHandleSquare(surface, view.WorldToScreen(pt.Range));
            // The radius is the projected length of the range vector, the same that places the
            // range square. A vector leaning out of the view plane therefore gives a circle
            // smaller than the range.
            DrawCircle(surface, s, ViewPlanePoint(view.View, Handle.RangeVector()).Length() * view.Zoom);
        }
        if (light.Spot) {
            const TPoint plus = view.WorldToScreen(pt.BeamPlus), minus = view.WorldToScreen(pt.BeamMinus);
            surface.Line(s, plus);
            DrawHandleSquare(surface, plus);
            surface.Line(s, minus);
            DrawHandleSquare(surface, minus);
            // Counter-clockwise on the screen through the reference point; the top view shows v
            // downward, which turns the arc's direction.
            if (view.View == TView::XZ)
                DrawArc(surface, s, plus, minus);
            else
                DrawArc(surface, s, minus, plus);
        }
    }
    surface.SetInvert(false);
}

// The marks are drawn over the view's picture, which they never change.
void TLightInteraction::Invalidate() { Window.RedrawTools(); }

} // namespace ot
