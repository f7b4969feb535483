/*
 * Feeds the mouse events and commands of a view into the TTransformFrame it holds and passes the
 * finished transformation to the window. LButtonDown starts a drag with Press, MouseMove continues
 * it with Drag and LButtonUp ends it with Release; in between, Geometry's state is the record of
 * the drag and the window's rubber band is off. Mode and scaling chosen through Command stay in
 * Geometry, so the next palette opens with them.
 */
#include "designer/views/frame_interaction.h"

#include "designer/shell/tool_bars.h"
#include "designer/views/koo_window.h"
#include "designer/views/tool_support.h"
#include "platform/gui/string_table.h"
#include "platform/system/numbers.h"
#include "resources/scenova/scenova_commands.h"
#include "resources/scenova/tool_resources.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace ot {
namespace {

namespace Cmd = scenova::Cmd;
constexpr int ShownDecimals = 2;

// Opposite handles differ by 4 and share a cursor: 0 and 4 one diagonal, 2 and 6 the other, 1 and
// 5 horizontal, 3 and 7 vertical. The XZ view swaps the two diagonals.
TViewCursor HandleCursor(int handle, TView view) {
    const bool top = view == TView::XZ;
    switch (handle) {
    case 0:
    case 4:
        return top ? TViewCursor::MoveDiagonal2 : TViewCursor::MoveDiagonal1;
    case 2:
    case 6:
        return top ? TViewCursor::MoveDiagonal1 : TViewCursor::MoveDiagonal2;
    case 1:
    case 5:
        return TViewCursor::MoveHorizontal;
    default:
        return TViewCursor::MoveVertikal;
    }
}

} // namespace

TFrameInteraction::TFrameInteraction(TKooWindow& window, bool scaleAboutCentre) : TFrameTool(window) {
    Active = true; // the frame always draws inverted
    Geometry.ScaleAboutCentre = scaleAboutCentre;
}

// A frame deleted in mid-drag gets no button release, which would otherwise turn the rubber band
// on again.
TFrameInteraction::~TFrameInteraction() {
    ClosePalette(Window, Palette);
    // Only a drag turns the bands off.
    if (IsDragging()) Window.EnableRubberBand(true, true);
}

void TFrameInteraction::SetBox(const TVektor& a, const TVektor& b, bool extend) {
    Geometry.SetBox(a, b, extend, Window.Mapping());
    Window.RedrawTools();
}

void TFrameInteraction::ClearBox() {
    Geometry.ClearBox();
    Window.RedrawTools();
}

void TFrameInteraction::SetViewPivot() {
    Geometry.SetViewPivot(Window.View());
    Window.RedrawTools();
}

void TFrameInteraction::SetPivotFrame(const TKoordSystem& frame) {
    Geometry.SetPivotFrame(frame);
    Window.RedrawTools();
}

void TFrameInteraction::Show() {
    if (Geometry.Visible) return;
    Geometry.Visible = true;
    Window.RedrawTools();
}

// Without a box there is no hit, whatever pivot is set.
bool TFrameInteraction::HitsHandle(TPoint client) const {
    if (!Geometry.HasBox()) return false;
    const TVektor2D p = Window.ScreenToWorld(client);
    return Geometry.HitHandle(p, Window.Mapping()) || Geometry.IsNearPivot(p, Window.Mapping());
}

void TFrameInteraction::Draw(TSurface& surface) { Geometry.Draw(surface, Window.Mapping()); }

void TFrameInteraction::Command(TCommandId id) {
    if (TWindow* p = LivePalette(Window, Palette)) p->PostCommand(id);
    // The 2D or 3D choice is offered only while moving, so palette, frame menu and tool bar gray
    // or enable it together. The palette is looked up anew at each use and may be absent, as may
    // the workspace.
    auto scalingCommand = [this](bool enabled) {
        if (TWindow* p = LivePalette(Window, Palette)) {
            if (enabled)
                p->Send(TEnableButtonMsg{Cmd::ScalingGroup});
            else
                p->Send(TGrayButtonMsg{Cmd::ScalingGroup});
        }
        if (TWorkspace* ws = Window.Workspace()) ws->EnableCommand(Cmd::ScalingGroup, enabled);
    };
    if (id == EndCommand) {
        // Closes the palette only; the frame keeps its box and its modes.
        ClosePalette(Window, Palette);
    } else if (id == Cmd::Scale2D) {
        Geometry.Scaling = TScalingMode::TwoD;
    } else if (id == Cmd::Scale3D) {
        Geometry.Scaling = TScalingMode::ThreeD;
    } else if (id == Cmd::MoveMode) {
        Geometry.Mode = TFrameMode::MoveScale;
        Window.RedrawTools();
        scalingCommand(true);
    } else if (id == Cmd::RotateMode) {
        Geometry.Mode = TFrameMode::Rotate;
        Window.RedrawTools();
        scalingCommand(false);
    }
}

void TFrameInteraction::RButtonDown(const TMouseEvent& e) {
    PassOn = true;
    const TVektor2D p = Window.ScreenToWorld(e.Pos);
    // With a palette already open the click is left to the window instead of opening a second one.
    if (!Geometry.HasBox() || !Geometry.IsInBox(p) || LivePalette(Window, Palette)) return;
    auto& bar = MakeWindow<TTransformEditorBar>(&Window, "", false);
    Palette = &bar;
    bar.Show();
    bar.SetListener(this);
    bar.PostCommand(Geometry.Mode == TFrameMode::Rotate ? Cmd::RotateMode : Cmd::MoveMode);
    bar.PostCommand(Geometry.Scaling == TScalingMode::TwoD ? Cmd::Scale2D : Cmd::Scale3D);
    if (Geometry.Mode == TFrameMode::Rotate) bar.Send(TGrayButtonMsg{Cmd::ScalingGroup});
    PassOn = false;
}

void TFrameInteraction::LButtonDown(const TMouseEvent& e) {
    PassOn = true;
    // A press that starts no drag leaves PassOn true, so the window can still use it, and leaves
    // its rubber band on.
    if (Geometry.Press(Window.ScreenToWorld(e.Pos), Window.Mapping())) {
        PassOn = false;
        Window.EnableRubberBand(false, false);
        Window.RedrawTools();
    }
}

void TFrameInteraction::MouseMove(const TMouseEvent& e) {
    PassOn = true;
    const TViewMapping& view = Window.Mapping();
    const TVektor2D p = Window.ScreenToWorld(e.Pos);
    switch (Geometry.State()) {
    case TFrameDrag::None:
        if (!Geometry.HasBox()) return;
        // The test is for a hit, not for the handle's number, so handle 0 counts too.
        if (auto h = Geometry.HitHandle(p, view)) {
            Window.SetViewCursor(HandleCursor(*h, view.View));
            Window.SetCursorSet(true);
            PassOn = false;
        }
        return;
    case TFrameDrag::Rotate:
        Geometry.Drag(p, view);
        ShowToolHint(Window, LoadString(scenova::ToolText::Angle) + ": " +
                                 FormatFixed(Geometry.ShownAngleDegrees(view.View), ShownDecimals));
        PassOn = false;
        break;
    case TFrameDrag::Scale: {
        Geometry.Drag(p, view);
        const TVektor2D f = Geometry.ShownFactors(view);
        // Factors can be negative, hence the absolute values: -1.5 and 1 are shown, while a factor
        // near 0 leaves the previous hint standing.
        if (std::fabs(f.a) > TTransformFrame::FactorFloor && std::fabs(f.b) > TTransformFrame::FactorFloor)
            ShowToolHint(Window, LoadString(scenova::ToolText::Factor) +
                                     ": L: " + FormatFixed(f.a, ShownDecimals) +
                                     " H: " + FormatFixed(f.b, ShownDecimals));
        PassOn = false;
        break;
    }
    case TFrameDrag::Move:
    case TFrameDrag::Pivot:
        // Moving the box or the pivot leaves PassOn true, so the same mouse move is left to the
        // window as well.
        Geometry.Drag(p, view);
        break;
    }
    Window.RedrawTools();
}

void TFrameInteraction::LButtonUp(const TMouseEvent& e) {
    (void)e;
    PassOn = true;
    if (!IsDragging()) {
        Window.EnableRubberBand(true, true);
        return;
    }
    const TFrameResult result = Geometry.Release(Window.Mapping());
    Window.EnableRubberBand(true, true);
    Window.RedrawTools();
    // The hooks come last: they may fit this frame anew, or delete it with the marking.
    TKooWindow& window = Window;
    // From here on only locals are used: the lambda captures the window reference and not this, so
    // the frame may disappear inside a hook. No member may be touched after the visit. A result of
    // none of these four types calls no hook.
    std::visit(
        [&window](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, TFramePivoted>)
                window.SetPivot(r.Pivot);
            else if constexpr (std::is_same_v<R, TFrameMoved>)
                window.Translate(r.Offset, r.Pivot);
            else if constexpr (std::is_same_v<R, TFrameScaled>)
                window.Scale(r.Fu, r.Fv, r.Fdepth, r.AboutCentre, r.Anchor, r.Pivot);
            else if constexpr (std::is_same_v<R, TFrameRotated>)
                window.Rotate(r.Angle, r.PivotPoint, r.Pivot);
        },
        result);
}

} // namespace ot
