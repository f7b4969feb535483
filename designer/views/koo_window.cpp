/*
 * Shows a scrollable, zoomable view of world coordinates and keeps it in an image that is rendered
 * only where it is out of date. Scrolling, centring, zooming and view changes all end in ScrollTo,
 * which moves the mapping, both scroll bars and the picture together. Mouse events are copied,
 * snapped to the grid and passed to virtual handlers that maintain the rubber band and the snap
 * cross. Invalidation only marks the image or a part of it; the next Paint renders that part and
 * then lays tool marks, band and cross over it.
 */
#include "designer/views/koo_window.h"

#include "designer/shell/doc_commands.h"
#include "designer/views/gitter_optionen_dialog.h"
#include "platform/gui/desktop.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_commands.h"
#include "resources/views/views_resources.h"

#include <algorithm>
#include <cmath>

namespace ot {
namespace {

namespace Cmd = scenova::Cmd;

constexpr const char* InitialTitle = "KooWindow";
// The hot spots of the cursor pictures.
constexpr TPoint KreuzHotSpot{11, 11};
constexpr TPoint LupeHotSpot{9, 9};
// The arrows of the handles meet in the middle of their pictures.
constexpr TPoint MoveHotSpot{11, 11};
// The mesh editor's pointer points with the tip of its arrow.
constexpr TPoint ArrowHotSpot{1, 1};
// Grid dots closer than this many pixels would only darken the view; none are drawn then.
constexpr double MinDotPixels = 2.0;

// Rectangles that do not overlap give an inverted result, such as Left 20 and Right 10, so the
// users of the result test Empty first.
TRect Intersect(const TRect& a, const TRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

// The bounding box of both, which may cover more than they do: squares 0 to 10 and 50 to 60 give 0
// to 60. An empty operand is left out so that its coordinates cannot stretch the box.
TRect Unite(const TRect& a, const TRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

TCommandId ViewCommand(TView view) {
    switch (view) {
    case TView::YZ:
        return Cmd::ViewYZ;
    case TView::XZ:
        return Cmd::ViewXZ;
    case TView::XY:
        break;
    }
    return Cmd::ViewXY;
}

} // namespace

TKooWindow::TKooWindow(TWindow* parent, TWorkspace* workspace, TWindowStyle style, bool broadcast)
    : TDocWindow(parent, InitialTitle, broadcast, workspace, style) {
    SetTitle(ViewName());
    SetScrollBars(true, true);
    for (TScrollAxis axis : {TScrollAxis::Horizontal, TScrollAxis::Vertical}) {
        SetScrollRange(axis, 0, TViewMapping::CanvasSize);
        SetScrollSteps(axis, LineStep, LineStep);
    }

    On(&TKooWindow::WMSetTitle);
    On(Cmd::Dimension2D, &TKooWindow::CmView2D);
    On(Cmd::Dimension3D, &TKooWindow::CmView3D);
    On(&TKooWindow::WMCenterScroll);
    On(Cmd::ViewXY, &TKooWindow::CmViewXY);
    On(Cmd::ViewYZ, &TKooWindow::CmViewYZ);
    On(Cmd::ViewXZ, &TKooWindow::CmViewXZ);
    On(Cmd::ZoomIn, &TKooWindow::CmZoomIn);
    On(Cmd::ZoomOut, &TKooWindow::CmZoomOut);
    On(Cmd::ZoomNormal, &TKooWindow::CmZoomNormal);
    On(&TKooWindow::WMDisplayModeChanged);
    On(Cmd::ZoomArea, &TKooWindow::CmZoomRectangle);
    On(Cmd::MouseMode3, &TKooWindow::CmMouseMode3);
    On(Cmd::GridOptions, &TKooWindow::CmGridOptions);
    // The document window's redraw and display modes, with the picture rendered anew.
    On(doc_cmd::Redraw, &TKooWindow::CmRedraw);
    // The mode is captured by value because the loop variable is gone by the time a command
    // arrives.
    for (TDisplayMode mode : DisplayModes)
        OnCommand(doc_cmd::Of(mode), [this, mode] { SelectDisplayMode(mode); });
}

// The frame goes first, while the window's members still exist for its destructor to reach.
TKooWindow::~TKooWindow() { DeleteFrame(); }

void TKooWindow::SetupWindow() {
    TDocWindow::SetupWindow();
    // A new view takes most of its frame, as document windows of the desktop do.
    if (TWindow* frame = Parent(); frame && Style() == TWindowStyle::MdiChild) {
        const TPoint room = frame->ClientSize();
        // Three quarters of the room in each direction: a client area of 800 by 600 gives a window
        // of 600 by 450.
        if (room.X > 0 && room.Y > 0) SetClientSize(room.X * DefaultShare / 4, room.Y * DefaultShare / 4);
    }
    CenterOn(RememberedCentres[0]);
}

std::string TKooWindow::ViewName() const {
    // The name strings must follow one another in the order of the TView values, which count from
    // 1.
    return LoadString(ViewText::ViewXY + static_cast<int>(Map.View) - 1);
}

void TKooWindow::WMSetTitle(const TRefreshTitleMsg&) { SetTitle(ViewName()); }

void TKooWindow::SelectDisplayMode(TDisplayMode mode) {
    SetDisplayMode(mode);
    CheckDisplayModeMenu();
    InvalidateScene();
}

// ---- geometry and scrolling

void TKooWindow::Resized(int width, int height) {
    TDocWindow::Resized(width, height);
    Map.HalfWidth = width / 2;
    Map.HalfHeight = height / 2;
    // A page is the visible extent, but never less than one line, so paging still moves a very
    // small window.
    SetScrollSteps(TScrollAxis::Horizontal, LineStep, std::max(width, LineStep));
    SetScrollSteps(TScrollAxis::Vertical, LineStep, std::max(height, LineStep));
    InvalidateScene();
}

// The one place where the scroll position changes. The bars are set from the mapping rather than
// from the arguments, so they show the position the mapping holds, and ViewScrolled runs once both
// axes agree.
void TKooWindow::ScrollTo(std::int32_t x, std::int32_t y) {
    Map.ScrollTo(x, y);
    SetScrollPos(TScrollAxis::Horizontal, Map.ScrollX);
    SetScrollPos(TScrollAxis::Vertical, Map.ScrollY);
    ViewScrolled();
    InvalidateScene();
}

void TKooWindow::Scrolled(TScrollAxis axis, int position) {
    if (axis == TScrollAxis::Horizontal)
        ScrollTo(position, Map.ScrollY);
    else
        ScrollTo(Map.ScrollX, position);
}

void TKooWindow::CenterOn(const TVektor2D& p) {
    // The target is worked out on a copy, so the real mapping changes only in ScrollTo, together
    // with the bars and the hook.
    TViewMapping m = Map;
    m.CenterOn(p);
    ScrollTo(m.ScrollX, m.ScrollY);
}

void TKooWindow::WMCenterScroll(const TToOriginMsg&) {
    ScrollTo(TViewMapping::CanvasSize / 2, TViewMapping::CanvasSize / 2);
}

bool TKooWindow::IsInRubberBand(const TVektor& point) const { return Map.IsInRectangle(Band0, Band1, point); }

// ---- views, dimensions and zoom

void TKooWindow::SwitchView(TView view) {
    // The old view's centre must be stored before Map.View changes, or it would land in the new
    // view's slot. The slots are indexed by view minus 1, so a fourth view needs a larger array.
    RememberedCentres[static_cast<std::size_t>(Map.View) - 1] = GetViewCenter();
    Map.View = view;
    CenterOn(RememberedCentres[static_cast<std::size_t>(view) - 1]);
    Send(TRefreshTitleMsg{});
    InvalidateScene();
}

void TKooWindow::CmView2D() {
    Map.DepthFactor = 0.0;
    InvalidateScene();
}

void TKooWindow::CmView3D() {
    Map.DepthFactor = TViewMapping::ObliqueFactor;
    InvalidateScene();
}

void TKooWindow::PostZoomState() {
    TWindow* palette = GetToolPalette();
    if (!palette) return;
    // The exact comparison with 1.0 works for the zoom commands because doubling and halving are
    // exact in binary: 1, 2, 4 and back give 1 again.
    palette->PostCommand(Map.Zoom > 1.0 ? Cmd::ZoomIn : Map.Zoom == 1.0 ? Cmd::ZoomNormal : Cmd::ZoomOut);
}

void TKooWindow::ZoomAboutCentre(double zoom) {
    // The centre is taken under the old zoom; read after the change, the same scroll position
    // would stand for another world point.
    const TVektor2D centre = GetViewCenter();
    Map.Zoom = zoom;
    PostZoomState();
    CenterOn(centre);
    InvalidateScene();
}

void TKooWindow::CmZoomIn() { ZoomAboutCentre(Map.Zoom >= MaxZoom ? Map.Zoom : Map.Zoom * ZoomStep); }
void TKooWindow::CmZoomOut() { ZoomAboutCentre(Map.Zoom < MinZoom ? Map.Zoom : Map.Zoom / ZoomStep); }
void TKooWindow::CmZoomNormal() { ZoomAboutCentre(1.0); }
void TKooWindow::SetZoom(double zoom) { ZoomAboutCentre(zoom); }

void TKooWindow::CmZoomRectangle() {
    DeleteFrame();
    // The mode lasts until RubberBandDone ends it, and meanwhile WMMouseMove shows the magnifier
    // cursor.
    Mode = TMouseMode::ZoomRectangle;
    EnableRubberBand(true, true);
}

bool TKooWindow::RubberBandDone(double x0, double y0, double x1, double y1) {
    // Any other mode leaves the band to an overriding window. The mode is reset before the checks
    // below, so a band that yields no zoom ends it too.
    if (Mode != TMouseMode::ZoomRectangle) return false;
    Mode = TMouseMode::Normal;
    SetViewCursor(TViewCursor::Arrow);
    const TVektor2D centre{(x0 + x1) / 2, (y0 + y1) / 2};
    const TPoint client = ClientSize();
    const double du = std::fabs(x1 - x0), dv = std::fabs(y1 - y0);
    // A band without width or height fits its other extent; a band of a point keeps the zoom.
    if (du == 0 && dv == 0) return true;
    // The smaller ratio lets the whole band fit: a band of 100 by 50 in a client area of 600 by
    // 400 gives 6 and 8, so the zoom becomes 6. A missing extent counts as infinite and leaves the
    // choice to the other.
    const double byWidth = du > 0 ? client.X / du : HUGE_VAL;
    const double byHeight = dv > 0 ? client.Y / dv : HUGE_VAL;
    const double zoom = std::min(byWidth, byHeight);
    // A client area without extent gives zoom 0, and a tiny band a huge one; both keep the old
    // zoom and still count as handled.
    if (!(zoom > 0) || zoom > MaxBandZoom) return true;
    Map.Zoom = zoom;
    PostZoomState();
    CenterOn(centre);
    InvalidateScene();
    return true;
}

void TKooWindow::CmGridOptions() {
    // The dialog works on Grid itself, so after OK only the picture has to be rendered again for
    // the dots.
    TGitterOptionenDialog dialog(this, Grid);
    if (dialog.Execute() == IdOk) InvalidateScene();
}

void TKooWindow::WMDisplayModeChanged(const TDisplayModeChangedMsg&) {
    // The marking goes with its frame; a marking without a frame would be one the user cannot see.
    ClearMarking();
    DeleteFrame();
    InvalidateScene();
    EnableRubberBand(true, true);
}

void TKooWindow::Activated(bool active) {
    if (active) {
        // The tool palette serves whichever view is active, so on activation it is told this
        // window's view, zoom and dimension.
        if (TWindow* palette = GetToolPalette()) {
            palette->PostCommand(ViewCommand(Map.View));
            PostZoomState();
            palette->Command(Is3D() ? Cmd::Dimension3D : Cmd::Dimension2D);
        }
        if (!FollowInactive) InvalidateScene();
        ActiveFlag = true;
    } else {
        // The mouse may go on in another window, so the cross must not stay behind in this one.
        if (Grid.CrossDrawn) {
            Grid.CrossDrawn = false;
            RedrawTools();
        }
        ActiveFlag = false;
        Send(TEndToolsMsg{});
    }
    TDocWindow::Activated(active);
}

// ---- the frame and the cursor

void TKooWindow::SetFrame(std::unique_ptr<TFrameTool> frame) {
    // Takes ownership; a frame held before is destroyed by the assignment, and a null pointer
    // leaves the window without one.
    TransformFrame = std::move(frame);
    RedrawTools();
}

void TKooWindow::DeleteFrame() {
    if (!TransformFrame) return;
    // The frame's destructor may still reach the window; the pointer is gone before it runs.
    std::unique_ptr<TFrameTool> frame = std::move(TransformFrame);
    frame.reset();
    RedrawTools();
}

void TKooWindow::SetViewCursor(TViewCursor cursor) {
    // Mouse moves may ask for the same cursor again and again; only a change reaches SetCursor.
    // This relies on the window's cursor being set nowhere else.
    if (cursor == CurrentCursor) return;
    CurrentCursor = cursor;
    switch (cursor) {
    case TViewCursor::Arrow:
        SetCursor(TCursorShape::Arrow);
        break;
    case TViewCursor::Kreuz:
        SetCursor("CURSOR_KREUZ", KreuzHotSpot);
        break;
    case TViewCursor::Lupe:
        SetCursor("CURSOR_LUPE", LupeHotSpot);
        break;
    case TViewCursor::Move:
        SetCursor("CURSOR_MOVE", MoveHotSpot);
        break;
    case TViewCursor::MoveDiagonal1:
        SetCursor("CURSOR_MOVEDIAGONAL1", MoveHotSpot);
        break;
    case TViewCursor::MoveDiagonal2:
        SetCursor("CURSOR_MOVEDIAGONAL2", MoveHotSpot);
        break;
    case TViewCursor::MoveHorizontal:
        SetCursor("CURSOR_MOVEHORIZONTAL", MoveHotSpot);
        break;
    case TViewCursor::MoveVertikal:
        SetCursor("CURSOR_MOVEVERTIKAL", MoveHotSpot);
        break;
    case TViewCursor::PunktZeiger:
        SetCursor("CURSOR_PUNKTZEIGER", ArrowHotSpot);
        break;
    case TViewCursor::Punkte:
        SetCursor("CURSOR_PUNKTE", KreuzHotSpot);
        break;
    case TViewCursor::DreieckZiehen:
        SetCursor("CURSOR_DREIECKZIEHEN", KreuzHotSpot);
        break;
    case TViewCursor::Vierecke:
        SetCursor("CURSOR_VIERECKE", KreuzHotSpot);
        break;
    case TViewCursor::NEck:
        SetCursor("CURSOR_NECK", KreuzHotSpot);
        break;
    }
}

void TKooWindow::PlacePalette(const TMouseEvent& e, const TInteraction* tool) {
    TWindow* palette = tool ? tool->GetPalette() : nullptr;
    if (!palette) return;
    const TPoint click = ClientToScreen(e.Pos);
    const TRect r = palette->WindowRect();
    const int w = r.Width(), h = r.Height();
    // The palette is centred on the click vertically and opens towards the roomier side: on a
    // screen 1920 wide, a palette 200 wide goes to 310 for a click at 300 and to 1290 for one at
    // 1500.
    const int top = click.Y - h / 2;
    const int left =
        click.X < DisplayCapabilities().Width / 2 ? click.X + PaletteGap : click.X - PaletteGap - w;
    palette->Move({left, top, left + w, top + h});
}

// ---- mouse

void TKooWindow::Snap(TMouseEvent& e) {
    // Must run once per event: a second call would store the snapped point as RealMouse, and
    // WMMouseMove could no longer tell that snapping had moved it. With a fine step of 10/3, world
    // coordinate 4 snaps to 3.33.
    RealMouse = e.Pos;
    if (Grid.Snap) e.Pos = WorldToScreen(Grid.SnapPoint(ScreenToWorld(e.Pos), TGridKind::Fine));
}

void TKooWindow::MouseDown(const TMouseEvent& event) {
    // The handlers snap the point in place, so they get a copy of the constant event.
    TMouseEvent e = event;
    if (e.Button == TMouseButton::Left)
        WMLButtonDown(e);
    else if (e.Button == TMouseButton::Right)
        WMRButtonDown(e);
}

void TKooWindow::MouseUp(const TMouseEvent& event) {
    TMouseEvent e = event;
    if (e.Button == TMouseButton::Left)
        WMLButtonUp(e);
    else if (e.Button == TMouseButton::Right)
        WMRButtonUp(e);
}

void TKooWindow::MouseMove(const TMouseEvent& event) {
    TMouseEvent e = event;
    WMMouseMove(e);
}

void TKooWindow::MouseDoubleClick(const TMouseEvent& event) {
    TMouseEvent e = event;
    if (e.Button == TMouseButton::Left) WMLButtonDblClk(e);
}

void TKooWindow::WMLButtonDown(TMouseEvent& e) {
    Snap(e);
    if (LeftBand) {
        // Both corners start at the press point; the capture keeps the moves coming when the drag
        // leaves the window.
        Band0 = Band1 = ScreenToWorld(e.Pos);
        CaptureMouse();
    }
    ButtonDown = true;
}

void TKooWindow::WMRButtonDown(TMouseEvent& e) {
    Snap(e);
    if (RightBand) {
        Band0 = Band1 = ScreenToWorld(e.Pos);
        CaptureMouse();
    }
    ButtonDown = true;
}

void TKooWindow::WMMouseMove(TMouseEvent& e) {
    Snap(e);
    if (Mode == TMouseMode::ZoomRectangle) {
        SetViewCursor(TViewCursor::Lupe);
        CursorSetFlag = true;
    } else {
        CursorSetFlag = false;
    }
    if (Grid.Snap) {
        const bool wasDrawn = Grid.CrossDrawn;
        const TPoint old = Grid.Cross;
        // The cross marks the snapped point only when it differs from the real mouse position; on
        // a grid point the pointer itself shows it. A repaint is asked for only when the cross
        // appears, vanishes or moves.
        Grid.CrossDrawn = e.Pos != RealMouse;
        if (Grid.CrossDrawn) Grid.Cross = e.Pos;
        if (wasDrawn != Grid.CrossDrawn || old != Grid.Cross) RedrawTools();
    }
    const TVektor2D p = ScreenToWorld(e.Pos);
    if (Workspace()) Workspace()->ShowCoordinates(ViewToWorld(p));
    // ButtonDown ensures that the press happened in this window; with the event's flag alone, a
    // button held from elsewhere would stretch a band from an old Band0.
    if ((LeftBand || RightBand) && e.LeftDown && ButtonDown) {
        if (p.a != Band1.a && p.b != Band1.b) BandDragged = true;
        Band1 = p;
        BandShown = true;
        RedrawTools();
    }
}

void TKooWindow::EndBand() {
    if (!BandShown) return;
    BandShown = false;
    RedrawTools();
}

void TKooWindow::WMLButtonUp(TMouseEvent& e) {
    Snap(e);
    // A band that never became a rectangle is taken off the screen as well.
    EndBand();
    // The band is already hidden here, so whatever the hook draws or opens does not appear with
    // the outline over it.
    if (LeftBand && BandDragged && ButtonDown) {
        RubberBandDone(Band0.a, Band0.b, Band1.a, Band1.b);
        BandDragged = false;
    }
    ReleaseMouse();
    ButtonDown = false;
}

void TKooWindow::WMRButtonUp(TMouseEvent& e) {
    Snap(e);
    ReleaseMouse();
    ButtonDown = false;
}

void TKooWindow::EnableRubberBand(bool left, bool right) {
    // Switching a button's band off in the middle of a drag finishes the band as a release would,
    // so its result is not lost.
    if ((!left || !right) && BandDragged) {
        EndBand();
        RubberBandDone(Band0.a, Band0.b, Band1.a, Band1.b);
        BandDragged = false;
        ReleaseMouse();
    }
    LeftBand = left;
    RightBand = right;
}

// ---- drawing

void TKooWindow::InvalidateScene() {
    // Overrides any partial Dirty area: the next paint renders everything, however often this is
    // called before it.
    ImageValid = false;
    Invalidate();
}

void TKooWindow::InvalidateSceneRect(TRect r) {
    // Clipped to the present image. If the window has another size by the next paint, the image is
    // replaced and rendered whole, so nothing is missed.
    Dirty = Unite(Dirty, Intersect(r, {0, 0, Image.Width(), Image.Height()}));
    Invalidate();
}

void TKooWindow::DrawGridDots(TRect r) {
    const TVektor2D step = Grid.Steps(TGridKind::Coarse);
    // This also keeps the loops below finite, since a step of 0 would never pass the far edge. A
    // spacing of 10 at zoom 0.1 is 1 pixel, so no dots are drawn.
    if (step.a * Map.Zoom < MinDotPixels || step.b * Map.Zoom < MinDotPixels) return;
    // The world rectangle of the update rectangle, a dot's pixel being up and left of its point.
    const TVektor2D a = ScreenToWorld({r.Left, r.Top}), b = ScreenToWorld({r.Right + 1, r.Bottom + 1});
    // The nearest multiple may lie just before the edge, 10 for an edge at 14 with step 10; the
    // Contains test below drops such dots.
    const TVektor2D lo = Grid.SnapPoint({std::min(a.a, b.a), std::min(a.b, b.b)}, TGridKind::Coarse);
    const double uMax = std::max(a.a, b.a), vMax = std::max(a.b, b.b);
    constexpr std::uint32_t Black = 0x000000;
    for (int i = 0;; ++i) {
        // Multiplying from the start instead of adding up steps keeps rounding errors from growing
        // across the view.
        const double u = lo.a + i * step.a;
        if (u > uMax) break;
        for (int j = 0;; ++j) {
            const double v = lo.b + j * step.b;
            if (v > vMax) break;
            const TPoint p = WorldToScreen(u, v);
            const TPoint dot{p.X - 1, p.Y - 1};
            if (r.Contains(dot)) Image.SetPixel(dot.X, dot.Y, Black);
        }
    }
}

void TKooWindow::RenderPicture() {
    const TRect full{0, 0, Image.Width(), Image.Height()};
    const TRect r = ImageValid ? Intersect(Dirty, full) : full;
    // The state is cleared before the content is drawn, so an invalidation made during PaintView
    // stays noted for the next paint.
    Dirty = {};
    ImageValid = true;
    ImageMode = DisplayMode();
    if (r.Empty()) return;
    constexpr std::uint32_t White = 0xFFFFFFFFu; // opaque
    for (int y = r.Top; y < r.Bottom; ++y) std::fill(Image.Row(y) + r.Left, Image.Row(y) + r.Right, White);
    if (Grid.DotsShown()) DrawGridDots(r);
    TImagePainter painter(Image);
    TSurface& s = painter.Surface();
    s.SetClip(r);
    s.SetPen(Colors::Black);
    PaintView(s, r);
}

TPixelBuffer TKooWindow::PictureBuffer() {
    if (Image.Null()) return {};
    // The stride is counted in pixels and taken from the distance between two rows, which may
    // exceed the width; a single row has no second one to measure.
    const std::ptrdiff_t stride = Image.Height() > 1 ? Image.Row(1) - Image.Row(0) : Image.Width();
    return {Image.Row(0), Image.Width(), Image.Height(), stride};
}

void TKooWindow::PaintTools(TSurface& surface, TRect update) {
    if (TransformFrame) TransformFrame->PaintRegion(surface, update);
}

void TKooWindow::Paint(TSurface& surface) {
    const int w = surface.Width(), h = surface.Height();
    if (Image.Width() != w || Image.Height() != h) {
        Image = TImage(w, h);
        ImageValid = false;
    }
    // A display mode changed without an invalidation is caught here, by comparison with the mode
    // of the last rendering.
    if (ImageMode != DisplayMode()) ImageValid = false;
    if (!ImageValid || !Dirty.Empty()) RenderPicture();
    const TRect full{0, 0, w, h};
    surface.DrawImage(Image, full, full);

    surface.SetPen(Colors::Black);
    PaintTools(surface, full);
    if (BandShown) {
        // The band's outline inverted, each pixel once.
        const TPoint a = WorldToScreen(Band0), b = WorldToScreen(Band1);
        const int l = std::min(a.X, b.X), r = std::max(a.X, b.X), t = std::min(a.Y, b.Y),
                  bt = std::max(a.Y, b.Y);
        // Inverting a pixel twice would restore it, so the sides leave out the corners: a band
        // from (10,20) to (30,40) has rows 20 and 40 over x 10 to 30 and sides over y 21 to 39.
        // The conditions cover bands one or two pixels high or one wide.
        surface.InvertRect({l, t, r + 1, t + 1});
        if (bt > t) surface.InvertRect({l, bt, r + 1, bt + 1});
        if (bt > t + 1) {
            surface.InvertRect({l, t + 1, l + 1, bt});
            if (r > l) surface.InvertRect({r, t + 1, r + 1, bt});
        }
    }
    if (Grid.CrossDrawn) {
        const TPoint c = Grid.Cross;
        // The horizontal arm holds the centre pixel, so the two vertical pieces start beside it;
        // with an arm of 3 the cross is 7 pixels across.
        surface.InvertRect({c.X - CrossArm, c.Y, c.X + CrossArm + 1, c.Y + 1});
        surface.InvertRect({c.X, c.Y - CrossArm, c.X + 1, c.Y});
        surface.InvertRect({c.X, c.Y + 1, c.X + 1, c.Y + CrossArm + 1});
    }
}

} // namespace ot
