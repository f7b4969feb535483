/*
 * Puts a tool bar and a curve window into the dialog, both working on the caller's curve.
 * SetupWindow creates the two children, so the window pointer is null before it has run.
 */
#include "designer/editors/events/anim_spline_dialog.h"

#include "core/animation/anim_spline.h"
#include "designer/editors/events/speed_curve_copy.h"
#include "designer/editors/spline/anim_spline_window.h"
#include "designer/shell/tool_bars.h"
#include "resources/scenova/event_dialog_resources.h"

namespace ot {
namespace {

using namespace scenova::AnimSplineControl;

constexpr const char* BarTitle = "Tools";

} // namespace

TAnimSplineDialog::TAnimSplineDialog(TWindow* parent, TAnimSpline& curve)
    : TForwardDialog(parent, scenova::AnimationsSplineDialogDef()), Curve(curve) {
    On(TCommandId{DefaultButton}, &TAnimSplineDialog::CmDefault);
}

void TAnimSplineDialog::SetupWindow() {
    TForwardDialog::SetupWindow();
    // The bar comes first because the curve window is given it as its tool palette; the window
    // becomes the target once it is placed and shown.
    ToolBar = &MakeWindow<TAnimSplineBar>(this, BarTitle, true);
    PlaceChild(BarFrame, *ToolBar, ToolBar->BarWidth(), ToolBar->BarHeight());
    ToolBar->Show();
    Window = &MakeWindow<TAnimSplineWindow>(this, Curve);
    Window->SetToolPalette(ToolBar);
    PlaceChild(CurveFrame, *Window, CurveWidth, CurveHeight);
    Window->Show();
    SetTarget(Window);
}

void TAnimSplineDialog::CmDefault() {
    // Assigned into the same object, because the curve window and the caller refer to it. Before
    // SetupWindow there is no window to bring up to date, and the curve alone is reset.
    AssignSpeedCurve(Curve, TAnimSpline());
    if (!Window) return;
    Window->Deselect();
    Window->UpdateCommands();
}

} // namespace ot
