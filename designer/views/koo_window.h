#pragma once
// TKooWindow: the document window that shows the scene, one mesh body or one spline in one of
// three orthographic views (front XY, left YZ, top XZ), flat or with an oblique depth shift. It
// maps world coordinates to client pixels (TViewMapping), zooms and scrolls over a fixed virtual
// canvas, snaps the mouse to its grid, draws the rubber band, zooms to a dragged rectangle and
// places a tool's palette; the transform frame asks the concrete window through four hooks to
// move, scale and rotate what is marked.
//
// Drawing: the window keeps its picture of the content in an image and renders only the parts
// that were invalidated; every paint shows the image and draws the tools' marks, the rubber band
// and the snap cross over it from their state. A drag therefore never redraws the scene.

#include "core/geometry/koord_system.h"
#include "designer/shell/doc_messages.h"
#include "designer/shell/doc_window.h"
#include "designer/views/frame_tool.h"
#include "designer/views/gitter_optionen.h"
#include "designer/views/view_cursor.h"
#include "designer/views/view_mapping.h"
#include "platform/gui/surface.h"
#include "render/tile_raster.h"

#include <array>
#include <memory>
#include <string>

namespace ot {

class TKooWindow : public TDocWindow {
public:
    enum class TMouseMode { Normal = 1, ZoomRectangle = 2, Mode3 = 3 };

    // The zoom commands stop at these; the zoom band refuses a zoom above MaxBandZoom.
    static constexpr double MaxZoom = 16.0, MinZoom = 0.1, MaxBandZoom = 50.0, ZoomStep = 2.0;
    // A scroll-bar arrow moves this many pixels.
    static constexpr int LineStep = 20;
    // The snap cross reaches this many pixels from its centre.
    static constexpr int CrossArm = 3;
    // A tool's palette keeps this distance from the click.
    static constexpr int PaletteGap = 10;
    // A new window takes this many quarters of its frame's client area.
    static constexpr int DefaultShare = 3;

    // A document window of the main window, or (the previews of dialogs) a plain child; broadcast
    // false keeps it from telling the other document windows of its changes.
    TKooWindow(TWindow* parent, TWorkspace* workspace, TWindowStyle style = TWindowStyle::MdiChild,
               bool broadcast = true);
    ~TKooWindow() override;

    void SetupWindow() override;
    void Paint(TSurface& surface) final;
    void Resized(int width, int height) override;
    void Activated(bool active) override;
    void MouseDown(const TMouseEvent& e) final;
    void MouseUp(const TMouseEvent& e) final;
    void MouseMove(const TMouseEvent& e) final;
    void MouseDoubleClick(const TMouseEvent& e) final;
    void Scrolled(TScrollAxis axis, int position) final;

    // ---- hooks of the concrete windows
    // A rubber band ended; true when it was handled. The base handles the zoom band.
    virtual bool RubberBandDone(double x0, double y0, double x1, double y1);
    virtual void ClearMarking() {}
    // The transform frame's results when a drag ends (view-plane terms; angles in radians,
    // counter-clockwise in view coordinates about the view's depth axis).
    virtual void SetPivot(const TKoordSystem& pivot) { (void)pivot; }
    virtual void Translate(const TVektor2D& offset, const TKoordSystem& pivot) { (void)offset, (void)pivot; }
    virtual void Scale(double fu, double fv, double fdepth, bool aboutCentre, const TVektor& anchor,
                       const TKoordSystem& pivot) {
        (void)fu, (void)fv, (void)fdepth, (void)aboutCentre, (void)anchor, (void)pivot;
    }
    virtual void Rotate(double angle, const TVektor& pivotPoint, const TKoordSystem& pivot) {
        (void)angle, (void)pivotPoint, (void)pivot;
    }
    // After every scroll.
    virtual void ViewScrolled() {}
    // A new transform frame; none by default.
    virtual std::unique_ptr<TFrameTool> NewFrame(bool scaleAboutCentre) {
        (void)scaleAboutCentre;
        return nullptr;
    }

    // ---- coordinates
    const TViewMapping& Mapping() const { return Map; }
    TView View() const { return Map.View; }
    double Zoom() const { return Map.Zoom; }
    bool Is3D() const { return Map.Is3D(); }
    TVektor2D ScreenToWorld(TPoint p) const { return Map.ScreenToWorld(p); }
    TPoint WorldToScreen(double u, double v) const { return Map.WorldToScreen(u, v); }
    TPoint WorldToScreen(const TVektor2D& p) const { return Map.WorldToScreen(p); }
    TPoint ProjectPoint(const TVektor& p) const { return Map.ProjectPoint(p); }
    TVektor2D ProjectToView(const TVektor& p) const { return Map.ProjectToView(p); }
    TVektor ShiftToViewPlane(const TVektor& p) const { return Map.ShiftToViewPlane(p); }
    TVektor ViewToWorld(const TVektor2D& p) const { return Map.ViewToWorld(p); }
    TVektor ViewVectorToWorld(const TVektor2D& d) const { return ot::ViewVectorToWorld(Map.View, d); }
    TRect WorldRectToScreen(double ua, double ub, double va, double vb) const {
        return Map.WorldRectToScreen(ua, ub, va, vb);
    }
    double PixelsToWorld(double pixels) const { return Map.PixelsToWorld(pixels); }
    void SetDepthReference(const TVektor& p) { Map.DepthReference = p; }
    void SetReferencePoint(const TVektor& p) { Map.Reference = p; }
    const TVektor& ReferencePoint() const { return Map.Reference; }
    bool IsNearPoint(const TVektor2D& p, const TVektor& point) const { return Map.IsNearPoint(p, point); }
    bool IsInRubberBand(const TVektor& point) const;
    TVektor2D SnapToGrid(const TVektor2D& p, TGridKind kind) const { return Grid.SnapPoint(p, kind); }
    void CenterOn(const TVektor2D& p);
    void CenterOn3D(const TVektor& p) { CenterOn(ViewPlanePoint(Map.View, p)); }
    TVektor2D GetViewCenter() const { return Map.ViewCenter(); }
    TVektor GetViewCenter3D() const { return ViewToWorld(GetViewCenter()); }

    // ---- rubber band, mouse, cursor, palette
    void EnableRubberBand(bool left, bool right);
    bool LeftBandEnabled() const { return LeftBand; }
    bool RightBandEnabled() const { return RightBand; }
    // The band's press point and current point in view-plane coordinates.
    std::array<TVektor2D, 2> BandCorners() const { return {Band0, Band1}; }
    TMouseMode MouseMode() const { return Mode; }
    // Set by every mouse move: true when the window or a tool has set its own cursor during it.
    bool CursorSet() const { return CursorSetFlag; }
    void SetCursorSet(bool set) { CursorSetFlag = set; }
    void SetViewCursor(TViewCursor cursor);
    TViewCursor ViewCursor() const { return CurrentCursor; }
    // Moves the tool's palette next to the click; nothing without a tool or palette.
    void PlacePalette(const TMouseEvent& e, const TInteraction* tool);
    bool IsActiveView() const { return ActiveFlag; }
    bool FollowsWhileInactive() const { return FollowInactive; }

    // ---- the grid and the transform frame
    TGitterOptionen& GridOptions() { return Grid; }
    TFrameTool* Frame() const { return TransformFrame.get(); }
    void SetFrame(std::unique_ptr<TFrameTool> frame);
    void DeleteFrame();

    // ---- drawing
    // The whole picture, or a client rectangle of it, is rendered anew before the next paint.
    void InvalidateScene();
    void InvalidateSceneRect(TRect r);
    // The marks over the picture are drawn anew; the picture stays.
    void RedrawTools() { Invalidate(); }
    // The picture as of the last paint (the tests look at it).
    const TImage& Picture() const { return Image; }

    // ---- commands, callable from code
    void CmView2D();
    void CmView3D();
    void CmViewXY() { SwitchView(TView::XY); }
    void CmViewYZ() { SwitchView(TView::YZ); }
    void CmViewXZ() { SwitchView(TView::XZ); }
    void CmZoomIn();
    void CmZoomOut();
    void CmZoomNormal();
    // Any zoom (pixels per world unit) about the view's centre; a preview frames its body so.
    void SetZoom(double zoom);
    void CmZoomRectangle();
    void CmMouseMode3() { Mode = TMouseMode::Mode3; }
    void CmGridOptions();

protected:
    // The mouse handlers; each converts and snaps the event's point in place first, so a
    // subclass that calls the base handler first sees the snapped point.
    virtual void WMLButtonDown(TMouseEvent& e);
    virtual void WMRButtonDown(TMouseEvent& e);
    virtual void WMMouseMove(TMouseEvent& e);
    virtual void WMLButtonUp(TMouseEvent& e);
    virtual void WMRButtonUp(TMouseEvent& e);
    virtual void WMLButtonDblClk(TMouseEvent& e) { Snap(e); }

    // Renders the content inside the update rectangle of the picture, over its grid dots; the
    // surface is clipped to the rectangle.
    virtual void PaintView(TSurface& surface, TRect update) { (void)surface, (void)update; }
    // The picture's pixels, for drawing in bulk during PaintView.
    TPixelBuffer PictureBuffer();
    // Draws the tools' marks over the picture; the base draws the transform frame.
    virtual void PaintTools(TSurface& surface, TRect update);

    // The window's title for the current view (the name of the view).
    std::string ViewName() const;
    void SwitchView(TView view);
    void SetFollowWhileInactive() { FollowInactive = true; }

private:
    void WMSetTitle(const TRefreshTitleMsg&);
    void WMCenterScroll(const TToOriginMsg&);
    void WMDisplayModeChanged(const TDisplayModeChangedMsg&);
    void CmRedraw() { InvalidateScene(); }
    void SelectDisplayMode(TDisplayMode mode);

    void Snap(TMouseEvent& e);
    void ScrollTo(std::int32_t x, std::int32_t y);
    // Tells the palette the zoom (116 above 1, 117 at 1, 118 below).
    void PostZoomState();
    void ZoomAboutCentre(double zoom);
    void DrawGridDots(TRect r);
    void RenderPicture();
    void EndBand();

    TViewMapping Map;
    TGitterOptionen Grid;
    std::array<TVektor2D, 3> RememberedCentres{};
    bool ActiveFlag = false;
    bool FollowInactive = true;
    bool LeftBand = true, RightBand = false;
    TVektor2D Band0, Band1;
    bool BandDragged = false;
    bool BandShown = false;
    bool ButtonDown = false;
    TMouseMode Mode = TMouseMode::Normal;
    bool CursorSetFlag = false;
    TViewCursor CurrentCursor = TViewCursor::Arrow;
    TPoint RealMouse; // the last mouse point before snapping
    std::unique_ptr<TFrameTool> TransformFrame;

    TImage Image;
    TRect Dirty; // what the next paint renders anew; empty when the picture is current
    TDisplayMode ImageMode{};
    bool ImageValid = false;
};

} // namespace ot
