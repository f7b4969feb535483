/*
 * Adapts the general 2D spline window to two uses: a percent square with axes inside a dialog, and
 * a curve shown against a marked origin. Both let the base class paint first and then draw their
 * red marks over it. The dialog version has no workspace, so it refits its view on each resize and
 * reports command states to the tool palette instead.
 */
#include "designer/editors/spline/anim_spline_window.h"

#include "resources/scenova/scenova_commands.h"

#include <algorithm>
#include <cstdlib>

namespace ot {
namespace {

namespace Cmd = scenova::Cmd;

constexpr int AxisPen = 2;
// The labels keep this distance from the axes, in pixels.
constexpr int LabelGap = 2;
// The origin's cross and arrow, in pixels.
constexpr int OriginCross = 5, ArrowLength = 50, ArrowHead = 4, ArrowWidth = 5;

} // namespace

TAnimSplineWindow::TAnimSplineWindow(TWindow* parent, TAnimSpline& curve)
    : TSpline2DWindow(parent, nullptr, curve, TWindowStyle::Child, false) {
    On(Cmd::InsertSupportPoint, &TAnimSplineWindow::CmInsertNode);
}

void TAnimSplineWindow::SetupWindow() {
    TSplineWindow::SetupWindow();
    CenterOn(Middle);
    UpdateCommands();
}

double TAnimSplineWindow::FitZoom(int width, int height, int tw, int th) {
    return std::max(double(height) / (2 * th + AxisEnd), double(width) / (2 * tw + AxisEnd));
}

void TAnimSplineWindow::Resized(int width, int height) {
    TSpline2DWindow::Resized(width, height);
    const int w = std::abs(width), h = std::abs(height);
    // Without an area there is nothing to fit, and with both sides 0 the zoom would become 0 too.
    if (w == 0 || h == 0) return;
    // The one-pixel image only supplies a surface to measure the label text on, as no paint
    // surface is passed in here.
    TImage scratch(1, 1);
    TImagePainter painter(scratch);
    const TSurface& s = painter.Surface();
    SetZoom(FitZoom(w, h, s.TextWidth(Label100), s.LineHeight()));
    // Whatever the size, the square stays in the middle.
    CenterOn(Middle);
    RedrawTools();
}

void TAnimSplineWindow::UpdateCommands() {
    TWindow* palette = GetToolPalette();
    if (!palette) return;
    const TSplineNode2D* node = CurrentNode();
    auto enable = [palette](TCommandId id, bool on) {
        if (on)
            palette->Send(TEnableButtonMsg{id});
        else
            palette->Send(TGrayButtonMsg{id});
    };
    // One insert command serves both directions, so a current node is enough; the base class needs
    // a neighbour on the matching side.
    enable(Cmd::InsertSupportPoint, node != nullptr);
    enable(Cmd::ClearMarks, node != nullptr);
    enable(Cmd::Delete, node && !(FixedEnds() && IsEnd(*node)));
}

void TAnimSplineWindow::CmInsertNode() {
    const TSplineNode2D* node = CurrentNode();
    if (!node) return;
    // In a chain A, B, C with C current the new node goes between B and C; with A or B current it
    // follows that node. The work is left to the handlers the base constructor binds to these two
    // commands.
    Command(NextInChain(*node) ? Cmd::InsertPointAfter : Cmd::InsertPointBefore);
}

void TAnimSplineWindow::PaintView(TSurface& s, TRect update) {
    TSpline2DWindow::PaintView(s, update);
    s.SetPen(Colors::Red, AxisPen);
    const TPoint o = WorldToScreen(0, 0), x1 = WorldToScreen(AxisEnd, 0), y1 = WorldToScreen(0, AxisEnd);
    s.Line(o, x1);
    s.Line(o, y1);
    const int tw = s.TextWidth(Label100), th = s.LineHeight();
    // Below the origin, left of it; below the end of the horizontal axis, centred; left of the
    // end of the vertical axis, so that no axis runs through a label.
    s.Text({o.X - LabelGap, o.Y + LabelGap}, Label0, TTextAlign::Right, Colors::Red);
    s.Text({x1.X, x1.Y + LabelGap}, Label100, TTextAlign::Center, Colors::Red);
    s.Text({y1.X - LabelGap - tw, y1.Y - th / 2}, Label100, TTextAlign::Left, Colors::Red);
}

TOriginSplineWindow::TOriginSplineWindow(TWindow* parent, TWorkspace* workspace, TSpline2D& spline)
    : TSpline2DWindow(parent, workspace, spline) {
    // With fixed ends the first and last node can be neither deleted nor dragged by their points;
    // their handles can still be dragged.
    SetFixedEnds(true);
}

void TOriginSplineWindow::PaintView(TSurface& s, TRect update) {
    TSpline2DWindow::PaintView(s, update);
    s.SetPen(Colors::Red, 1);
    // Only the origin is converted from world units. The offsets are added in pixels, so the cross
    // and the arrow keep their size at any zoom.
    const TPoint o = WorldToScreen(0, 0);
    s.Line({o.X - OriginCross, o.Y - OriginCross}, {o.X + OriginCross + 1, o.Y + OriginCross + 1});
    s.Line({o.X - OriginCross, o.Y + OriginCross}, {o.X + OriginCross + 1, o.Y - OriginCross + 1});
    const TPoint tip{o.X + ArrowLength, o.Y};
    s.Line(o, tip);
    s.Line(tip, {tip.X - ArrowHead, tip.Y + ArrowWidth + 1});
    s.Line(tip, {tip.X - ArrowHead, tip.Y - ArrowWidth + 1});
}

} // namespace ot
