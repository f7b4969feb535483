#pragma once
// TWorkspace: what a document window needs of the designer's main window - the scene, the
// modified flag, the windows a broadcast reaches, the current tool bar and the frame menu, the
// window modes, animation recording and opening a mesh editor. The main window implements it;
// a program without one (the raytracer) passes none, and its windows then broadcast to nobody.

#include "core/geometry/vektor.h"
#include "platform/gui/command.h"

#include <string_view>
#include <vector>

namespace ot {

class TKamera;
class TKoerper;
class TNetzKoerper;
class TSzene;
class TWindow;

// The kinds of document window, each with its menu and tool bar; a window reports its kind when
// it becomes current and None when it stops being current.
enum class TWindowMode : int {
    None = 1,
    Scene = 2,
    Mesh = 3,
    Spline2D = 4,
    Spline3D = 5,
    Camera = 6,
    Script = 8,
    SceneScript = 9,
};

class TWorkspace {
public:
    virtual ~TWorkspace() = default;

    // The one scene, or null when no project is open.
    virtual TSzene* Scene() = 0;
    // Marks the scene as changed since it was last saved.
    virtual void SetModified() = 0;

    // The main window: it holds the frame menu whose display-mode marks follow the current window.
    virtual TWindow& Frame() = 0;
    // Every window a broadcast reaches, in the main window's child order: the status line, the
    // current tool bar and the document windows.
    virtual std::vector<TWindow*> BroadcastReceivers() = 0;
    // The tool bar of the current window mode, null when there is none. Read at each call: a
    // mode switch replaces it.
    virtual TWindow* ToolBar() = 0;

    // Loads the mode's menu and tool bar.
    virtual void SetWindowMode(TWindowMode mode) = 0;
    // Grays or enables the command in the frame menu and on the current tool bar.
    virtual void EnableCommand(TCommandId command, bool enabled) = 0;
    // The status line's coordinate fields, and its text area.
    virtual void ShowCoordinates(const TVektor& point) = 0;
    virtual void ShowStatusText(std::string_view text) = 0;
    // The status line's hint; empty clears it.
    virtual void ShowHint(std::string_view text) = 0;

    // While a script window is open, moves, scalings and rotations made in the views are first
    // recorded as animation events ending on the current frame. Each returns false (after
    // telling the user) when the frame is taken; the caller then leaves the object as it is.
    virtual bool InAnimationMode() = 0;
    virtual bool RecordTranslation(TKoerper& object, const TVektor& offset) = 0;
    virtual bool RecordScaling(TKoerper& object, double sx, double sy, double sz) = 0;
    virtual bool RecordRotation(TKoerper& object, double ax, double ay, double az) = 0;

    // Opens a mesh editor on the body (one more when the body has one open).
    virtual void OpenMeshEditor(TNetzKoerper& body) = 0;
    // The camera window on the camera is gone; the main window forgets it.
    virtual void CameraWindowClosed(TKamera& camera) = 0;
};

} // namespace ot
