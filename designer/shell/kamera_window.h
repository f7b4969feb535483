#pragma once
// TKameraWindow: the document window that shows the scene through its camera and lets the user
// move, turn, zoom and roll the camera in fine or coarse steps. The raytracer's window derives
// from it.

#include "designer/shell/doc_messages.h"
#include "designer/shell/doc_window.h"
#include "platform/gui/surface.h"
#include "render/kam_out.h"

#include <memory>
#include <numbers>

namespace ot {

class TKamera;
class TSzene;

class TKameraWindow : public TDocWindow {
public:
    // What a step of the move, turn and roll commands changes.
    enum class TCameraMode { Position = 1, Direction = 2 };

    // Steps (coarse / fine): moves in scene units, turns and rolls in radians.
    static constexpr double CoarseMove = 100.0, FineMove = 5.0;
    static constexpr double CoarseTurn = 30.0 * std::numbers::pi / 180,
                            FineTurn = 2.5 * std::numbers::pi / 180;
    static constexpr double CoarseRoll = 45.0 * std::numbers::pi / 180,
                            FineRoll = 1.0 * std::numbers::pi / 180;
    // A zoom step moves by this part of the aim vector, or changes the view angle by degrees.
    static constexpr double ZoomAimDivisor = 10.0;
    static constexpr double ZoomAngleStep = 10.0;
    // The view angle stays strictly between these (degrees).
    static constexpr double MinViewAngle = 0.0, MaxViewAngle = 180.0;

    // Scene and camera are borrowed and may be null (no picture). The window tells the others
    // that a camera window is open before it is made.
    TKameraWindow(TWindow* parent, TWorkspace* workspace, TSzene* scene, TKamera* camera,
                  TWindowStyle style = TWindowStyle::MdiChild, std::string_view title = {});
    // Tells the workspace that the window is gone.
    ~TKameraWindow() override;

    void SetupWindow() override;
    void Paint(TSurface& surface) override;
    void Activated(bool active) override;

    TSzene* Scene() const { return SceneRef; }
    TKamera* Camera() const { return CameraRef; }
    TKamOut& Renderer() { return *View; }
    bool IsCurrent() const { return Active; }
    bool Follows() const { return Follow; }
    bool Dragging() const { return Drag; }
    TCameraMode CameraMode() const { return Mode; }
    bool CoarseSteps() const { return Coarse; }

protected:
    void SetScene(TSzene* scene, TKamera* camera);

    TSzene* SceneRef;
    TKamera* CameraRef;

private:
    void WMFollowOn(const TFollowOnMsg&);
    void WMFollowOff(const TFollowOffMsg&);
    void WMDragStart(const TCameraDragStartMsg&);
    void WMDragEnd(const TCameraDragEndMsg&);
    void WMCameraChanged(const TCameraChangedMsg& m);
    void WMObjectChanging(const TObjectChangingMsg& m);
    void WMObjectChanged(const TObjectChangedMsg&);
    void WMObjectsChanging(const TObjectsChangingMsg& m);
    void WMRecompute(const TRecomputeMsg&);

    void CMFineSteps() { Coarse = false; }
    void CMCoarseSteps() { Coarse = true; }
    void CMModePosition() { Mode = TCameraMode::Position; }
    void CMModeDirection() { Mode = TCameraMode::Direction; }
    void CMMoveLeft();
    void CMMoveRight();
    void CMMoveUp();
    void CMMoveDown();
    void CMZoomIn();
    void CMZoomOut();
    void CMPanLeft();
    void CMPanRight();

    // Moves along the camera's own X or Y axis, or turns the view, by the step size.
    void MoveOrTurn(int axis, double sign);
    void ZoomStep(double sign);
    // Runs one camera step between the broadcasts that tell the other windows.
    template <class F>
    void Step(F change);
    bool Reacts() const { return Active || Follow; }

    bool Active = false;
    bool Follow = true;
    bool Drag = false;
    TCameraMode Mode = TCameraMode::Position;
    bool Coarse = false;
    std::unique_ptr<TKamOut> View;
    // The view is drawn here, the scene in bulk, and then shown; kept from one paint to the next.
    TImage Picture;
};

} // namespace ot
