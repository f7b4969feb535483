/*
 * Draws a scene through its camera and turns step commands into camera changes. Move, turn, zoom
 * and roll commands end in Step, which announces the change, alters the camera, has this window
 * recompute its view and then tells the other windows. Camera and object messages take effect only
 * while the window is active or following. Their handlers recompute or invalidate, and the drawing
 * itself is left to Paint.
 */
#include "designer/shell/kamera_window.h"

#include "core/base/wait_cursor.h"
#include "core/dialogs/surface_canvas.h"
#include "core/scene/szene.h"
#include "designer/shell/doc_commands.h"
#include "platform/gui/string_table.h"

#include <algorithm>

namespace ot {
namespace {

constexpr int CameraTitleText = 1468; // "Kamera"
// A new camera window as a document window inside the frame takes this part of the frame's
// client area in each direction, so the views beside it stay in sight.
constexpr int DefaultShareDivisor = 2;

} // namespace

TKameraWindow::TKameraWindow(TWindow* parent, TWorkspace* workspace, TSzene* scene, TKamera* camera,
                             TWindowStyle style, std::string_view title)
    : TDocWindow(parent, title, true, workspace, style), SceneRef(scene), CameraRef(camera),
      View(std::make_unique<TKamOut>(scene, camera)) {
    On(&TKameraWindow::WMFollowOn);
    On(&TKameraWindow::WMFollowOff);
    On(&TKameraWindow::WMDragStart);
    On(&TKameraWindow::WMDragEnd);
    On(&TKameraWindow::WMCameraChanged);
    On(&TKameraWindow::WMObjectChanging);
    On(&TKameraWindow::WMObjectChanged);
    On(&TKameraWindow::WMObjectsChanging);
    On(&TKameraWindow::WMRecompute);
    On(doc_cmd::FineSteps, &TKameraWindow::CMFineSteps);
    On(doc_cmd::CoarseSteps, &TKameraWindow::CMCoarseSteps);
    On(doc_cmd::CameraLeft, &TKameraWindow::CMMoveLeft);
    On(doc_cmd::CameraRight, &TKameraWindow::CMMoveRight);
    On(doc_cmd::CameraUp, &TKameraWindow::CMMoveUp);
    On(doc_cmd::CameraDown, &TKameraWindow::CMMoveDown);
    // CameraBack runs CMZoomIn and CameraForward runs CMZoomOut; the sign these pass to ZoomStep
    // decides the direction, not their names.
    On(doc_cmd::CameraBack, &TKameraWindow::CMZoomIn);
    On(doc_cmd::CameraForward, &TKameraWindow::CMZoomOut);
    On(doc_cmd::CameraRollLeft, &TKameraWindow::CMPanLeft);
    On(doc_cmd::CameraRollRight, &TKameraWindow::CMPanRight);
    On(doc_cmd::CameraPosition, &TKameraWindow::CMModePosition);
    On(doc_cmd::CameraDirection, &TKameraWindow::CMModeDirection);
    // The scene windows hear of it before the window is on screen.
    BroadcastToOthers(TCameraWindowOpenedMsg{camera});
}

TKameraWindow::~TKameraWindow() {
    // The renderer goes first, so it no longer exists when the workspace is told that this
    // camera's window has closed.
    View.reset();
    if (Workspace() && CameraRef) Workspace()->CameraWindowClosed(*CameraRef);
}

void TKameraWindow::SetupWindow() {
    TDocWindow::SetupWindow();
    if (TWindow* frame = Parent(); frame && Style() == TWindowStyle::MdiChild) {
        const TPoint room = frame->ClientSize();
        if (room.X > 0 && room.Y > 0) {
            SetClientSize(room.X / DefaultShareDivisor, room.Y / DefaultShareDivisor);
            // In the frame's top right corner, wholly inside it.
            const TRect r = WindowRect();
            // The width is read back after sizing because a border adds to the client area: in a
            // room 1000 wide, a window 510 wide gets left 490. One wider than the room starts at
            // 0.
            const int left = std::max(0, room.X - r.Width());
            Move({left, 0, left + r.Width(), r.Height()});
        }
    }
    SetTitle(LoadString(CameraTitleText));
    // Prepares the view for the first paint. Follow starts out true, so the handler accepts the
    // message although the window has not been activated yet.
    Send(TCameraChangedMsg{CameraRef});
}

// For derived windows; it requests no repaint itself.
void TKameraWindow::SetScene(TSzene* scene, TKamera* camera) {
    SceneRef = scene;
    CameraRef = camera;
    View->SetScene(scene);
}

void TKameraWindow::Paint(TSurface& surface) {
    surface.Clear(Colors::White);
    if (!SceneRef || !CameraRef) return;
    const int w = surface.Width(), h = surface.Height();
    if (w <= 0 || h <= 0) return;
    TWaitCursor wait;
    if (Picture.Width() != w || Picture.Height() != h) Picture = TImage(w, h);
    {
        // The inner block ends the painter's life before DrawImage reads the picture.
        TImagePainter painter(Picture);
        TSurface& s = painter.Surface();
        s.Clear(Colors::White);
        s.SetPen(Colors::Black);
        TSurfaceCanvas canvas(s);
        // A drag overrides the window's mode without changing it, so the chosen mode is back once
        // Drag is cleared.
        View->SetDisplayMode(Drag ? TDisplayMode::BoundingBoxes : DisplayMode());
        // The row distance is measured from the row pointers instead of being assumed equal to the
        // width. A picture one pixel high has no second row to measure, so the width stands in.
        const std::ptrdiff_t stride = h > 1 ? Picture.Row(1) - Picture.Row(0) : w;
        View->Paint(canvas, {0, 0, w, h}, {Picture.Row(0), w, h, stride});
    }
    const TRect full{0, 0, w, h};
    surface.DrawImage(Picture, full, full);
}

void TKameraWindow::Activated(bool active) {
    // Set before anything is sent: with Follow off, Reacts depends on Active alone, and the
    // recompute below would otherwise be dropped.
    Active = active;
    if (active) {
        if (Workspace()) Workspace()->SetWindowMode(TWindowMode::Camera);
        // A window that does not follow ignored changes while it was inactive and catches up here;
        // a following one handled them as they came.
        if (!Follow) Send(TCameraChangedMsg{CameraRef});
        // The step mode belongs to the window, not to the palette, so a newly activated window
        // posts its own mode there.
        if (TWindow* palette = GetToolPalette())
            palette->PostCommand(Mode == TCameraMode::Position ? doc_cmd::CameraPosition
                                                               : doc_cmd::CameraDirection);
    } else if (Workspace()) {
        Workspace()->SetWindowMode(TWindowMode::None);
    }
    TDocWindow::Activated(active);
}

// ---- messages

void TKameraWindow::WMFollowOn(const TFollowOnMsg&) {
    // Follow must be on before the send, or an inactive window would ignore its own message. The
    // recompute makes up for changes ignored while Follow was off.
    Follow = true;
    Send(TCameraChangedMsg{CameraRef});
}

void TKameraWindow::WMFollowOff(const TFollowOffMsg&) { Follow = false; }

void TKameraWindow::WMDragStart(const TCameraDragStartMsg&) {
    Drag = true;
    // If the window's own mode is already bounding boxes, the drag does not alter the display mode
    // used, and no repaint is needed.
    if (DisplayMode() != TDisplayMode::BoundingBoxes) Invalidate();
}

void TKameraWindow::WMDragEnd(const TCameraDragEndMsg&) {
    Drag = false;
    if (DisplayMode() != TDisplayMode::BoundingBoxes) Invalidate();
}

void TKameraWindow::WMCameraChanged(const TCameraChangedMsg& m) {
    // The pointer comparison keeps changes of other cameras from recomputing this view.
    if (!Reacts() || !CameraRef || m.Camera != CameraRef) return;
    TWaitCursor wait;
    // The order matters: the view plane must be up to date before the renderer takes its setup
    // from the camera.
    CameraRef->UpdateViewPlane();
    View->SetupFromCamera();
    Invalidate();
}

void TKameraWindow::WMObjectChanging(const TObjectChangingMsg& m) {
    if (!Reacts() || !m.Object) return;
    TWaitCursor wait;
    // The rectangle only decides whether to repaint; it is not passed on to Invalidate.
    if (View->GetBodyScreenRect(*m.Object)) Invalidate();
}

void TKameraWindow::WMObjectChanged(const TObjectChangedMsg&) {
    if (Reacts()) Invalidate();
}

void TKameraWindow::WMObjectsChanging(const TObjectsChangingMsg& m) {
    if (Reacts()) Send(TObjectChangingMsg{m.Object});
}

void TKameraWindow::WMRecompute(const TRecomputeMsg&) {
    if (Reacts()) Send(TCameraChangedMsg{CameraRef});
}

// ---- camera steps

template <class F>
void TKameraWindow::Step(F change) {
    if (!CameraRef) return;
    // This must precede the change, while the camera still has its old state for receivers to work
    // from. Sends are synchronous, so this window has handled its own message before the others
    // hear of the new state.
    BroadcastToOthers(TObjectChangingMsg{CameraRef});
    change(*CameraRef);
    Send(TCameraChangedMsg{CameraRef});
    BroadcastToOthers(TCameraChangedMsg{CameraRef});
    // In animation mode the views record moves as events; a step here is no edit of the scene.
    if (Workspace() && !Workspace()->InAnimationMode()) Workspace()->SetModified();
}

void TKameraWindow::MoveOrTurn(int axis, double sign) {
    if (Mode == TCameraMode::Position) {
        const double a = Coarse ? CoarseMove : FineMove;
        Step([&](TKamera& camera) {
            TLinksKoordSystem frame = camera.GetKoordSystem();
            TVektor direction = axis == 0 ? frame.X : frame.Y;
            // At unit length the axis gives the direction only, so a coarse step to the left is
            // 100 units against the frame's X axis.
            direction.Normalize();
            TVektor p = camera.GetPosition() + direction * (sign * a);
            camera.SetPosition(p.a, p.b, p.c);
        });
    } else if (Mode == TCameraMode::Direction) {
        const double a = Coarse ? CoarseTurn : FineTurn;
        // Left and right turn about the camera's Y axis, up and down about its X axis.
        Step([&](TKamera& camera) {
            // Left passes -1, which a fine step turns into +2.5 degrees about Y; up passes +1 and
            // gives +2.5 degrees about X.
            if (axis == 0)
                camera.TurnView(0, -sign * a, 0);
            else
                camera.TurnView(sign * a, 0, 0);
        });
    }
}

void TKameraWindow::CMMoveLeft() { MoveOrTurn(0, -1); }
void TKameraWindow::CMMoveRight() { MoveOrTurn(0, +1); }
void TKameraWindow::CMMoveUp() { MoveOrTurn(1, +1); }
void TKameraWindow::CMMoveDown() { MoveOrTurn(1, -1); }

// sign -1: 183 backs away from the point looked at or widens the angle; +1: 184 the opposite.
void TKameraWindow::ZoomStep(double sign) {
    if (!CameraRef) return;
    if (Mode == TCameraMode::Position) {
        Step([&](TKamera& camera) {
            // The step grows with the aim vector and ignores the coarse and fine setting: an aim
            // 200 long moves the camera by 20.
            TVektor p = camera.GetPosition() + camera.GetAimVector() * (sign / ZoomAimDivisor);
            camera.SetPosition(p.a, p.b, p.c);
        });
    } else if (Mode == TCameraMode::Direction) {
        // Forward passes +1 and narrows the angle, so 50 degrees become 40. From 10 degrees the
        // result is 0, which the strict test below refuses before Step can change or broadcast
        // anything.
        const double angle = CameraRef->GetViewAngle() - sign * ZoomAngleStep;
        // A view of 180 degrees or more, or of none, cannot be drawn or traced.
        if (!(angle > MinViewAngle && angle < MaxViewAngle)) return;
        Step([&](TKamera& camera) { camera.SetViewAngle(angle); });
    }
}

void TKameraWindow::CMZoomIn() { ZoomStep(-1); }
void TKameraWindow::CMZoomOut() { ZoomStep(+1); }

// Rolling works the same in both step modes. Left passes a positive angle, 45 degrees coarse or 1
// fine, and right the same angle negated.
void TKameraWindow::CMPanLeft() {
    Step([this](TKamera& camera) { camera.Roll(Coarse ? CoarseRoll : FineRoll); });
}

void TKameraWindow::CMPanRight() {
    Step([this](TKamera& camera) { camera.Roll(-(Coarse ? CoarseRoll : FineRoll)); });
}

} // namespace ot
