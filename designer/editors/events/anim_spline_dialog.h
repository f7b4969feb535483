#pragma once
// TAnimSplineDialog: the speed curve of an animation event edited in a spline window inside a
// dialog, with the tool bar of the node commands, "Default" for the straight curve again, and
// Ok. Every change is made in the curve at once; there is no Cancel.

#include "designer/shell/forward_dialog.h"

namespace ot {

class TAnimSpline;
class TAnimSplineBar;
class TAnimSplineWindow;

class TAnimSplineDialog : public TForwardDialog {
public:
    // The curve window is at least this large, in pixels.
    static constexpr int CurveWidth = 320, CurveHeight = 280;

    // The curve is borrowed; it must outlive the dialog.
    TAnimSplineDialog(TWindow* parent, TAnimSpline& curve);

    void SetupWindow() override;

    // Makes the curve the straight line from (0, 0) to (100, 100) again.
    void CmDefault();

    TAnimSplineWindow* CurveWindow() const { return Window; }
    TAnimSplineBar* Bar() const { return ToolBar; }

private:
    TAnimSpline& Curve;
    TAnimSplineWindow* Window = nullptr;
    TAnimSplineBar* ToolBar = nullptr;
};

} // namespace ot
