#pragma once
// TAnimSplineWindow: the speed curve of an animation event in a 2D spline window that lives in
// a dialog. It draws the two axes of 0 to 100 % with their labels, fits its zoom to its size and
// reports the state of its node commands to the dialog's tool bar. TOriginSplineWindow is a 2D
// spline window with fixed ends that marks the origin with a cross and an arrow.

#include "core/animation/anim_spline.h"
#include "designer/editors/spline/spline_window.h"

namespace ot {

class TAnimSplineWindow : public TSpline2DWindow {
public:
    // The axes end at 100 %; the view is centred on the middle of the square.
    static constexpr double AxisEnd = TAnimSpline::RangeMax;
    static constexpr TVektor2D Middle{50.0, 50.0};
    static constexpr const char* Label0 = "0%";
    static constexpr const char* Label100 = "100%";

    // A child window of the parent on the borrowed curve; it tells no other window of changes.
    TAnimSplineWindow(TWindow* parent, TAnimSpline& curve);

    void SetupWindow() override;
    void Resized(int width, int height) override;
    void UpdateCommands() override;

    // Inserts a node after the current one, or before it when it is the last.
    void CmInsertNode();

    // The zoom at which the square and its labels fit the client area: the larger of the two
    // fits, label text tw x th pixels.
    static double FitZoom(int width, int height, int tw, int th);

protected:
    void PaintView(TSurface& surface, TRect update) override;
};

class TOriginSplineWindow : public TSpline2DWindow {
public:
    TOriginSplineWindow(TWindow* parent, TWorkspace* workspace, TSpline2D& spline);

protected:
    void PaintView(TSurface& surface, TRect update) override;
};

} // namespace ot
