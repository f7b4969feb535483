#pragma once
// The messages with which the designer's document windows, tool bars and views tell one
// another what changed, and with which the raytracer's window stops its render. Each is a typed
// value; a window answers those it registers with On<T>(...) and ignores the rest. "All
// children" means the main window's broadcast, "others" a document window's BroadcastToOthers.
// What a window asks of the main window itself (window mode, status line, graying commands,
// the camera window's end) goes through the workspace interface instead.

#include "platform/gui/command.h"

namespace ot {

class TKamera;
class TKoerper;
class TWindow;

// Main window, "Zum Ursprung": the active coordinate window scrolls to the middle of its range.
struct TToOriginMsg {};

// Main window, body choice: the active document window selects the object ...
struct TSelectObjectMsg {
    TKoerper* Object = nullptr;
};
// ... and centres its view on it.
struct TCenterOnObjectMsg {
    TKoerper* Object = nullptr;
};

// The object is about to change or was just added (all children after a new body; others before
// each camera step and before a view or its tool changes an object): windows that show it
// invalidate the area it covers.
struct TObjectChangingMsg {
    TKoerper* Object = nullptr;
};
// Several objects are about to change; the camera window treats it as TObjectChangingMsg.
struct TObjectsChangingMsg {
    TKoerper* Object = nullptr;
};
// The object changed (others, after a view or editor changed it): repaint.
struct TObjectChangedMsg {
    TKoerper* Object = nullptr;
};

// The camera window follows scene changes also while it is not current (on), or only while it
// is (off).
struct TFollowOnMsg {};
struct TFollowOffMsg {};

// The camera or the scene's lighting changed (all children after the ambient-light dialog; the
// camera window to itself and others after each step): the camera window of that camera
// recomputes its view; scene windows update their camera handle.
struct TCameraChangedMsg {
    TKamera* Camera = nullptr;
};
// The camera window recomputes as for TCameraChangedMsg with its own camera.
struct TRecomputeMsg {};

// All children, after a display-mode command: coordinate windows drop their tool and repaint.
struct TDisplayModeChangedMsg {};

// Main window to its tool bar: gray, enable or uncheck the button of the command.
struct TGrayButtonMsg {
    TCommandId Command;
};
struct TEnableButtonMsg {
    TCommandId Command;
};
struct TUncheckButtonMsg {
    TCommandId Command;
};
// Posted by a document window to its tool palette: that button alone shows pressed.
struct TCheckButtonMsg {
    TCommandId Command;
};
// All children, after the scene parameters; a coordinate window to itself after a view change:
// the window title (scene name and view) is built anew.
struct TRefreshTitleMsg {};

// A tool bar, posted when a button that fires on press is released; the main window passes it
// on to the current document window, which ignores it.
struct TToolReleasedMsg {
    TWindow* Bar = nullptr;
};
// A light or camera handle tool ended; its scene window repaints.
struct TToolEndedMsg {};

// A camera drag is under way in a view (all children): the camera window draws bounding boxes
// only until the drag ends.
struct TCameraDragStartMsg {
    TKamera* Camera = nullptr;
};
struct TCameraDragEndMsg {
    TKamera* Camera = nullptr;
};

// All children after the lights dialog, and the light tools: scene windows rebuild their light
// handles.
struct TLightsChangedMsg {};

// Posted by the raytracer's stop command to its render window: the render is to end.
struct TRenderStoppedMsg {};

// The marking mode or the animation frame changed (all children; others from frame stepping):
// scene windows drop their transform frame.
struct TMarkingChangedMsg {};

// All children before animation mode (every mesh editor, Body null); a scene window before it
// deletes a body (the editor of that body): the mesh editors close.
struct TCloseMeshEditorsMsg {
    TKoerper* Body = nullptr;
};
// All children before animation mode; views: scene windows end their interaction tools.
struct TEndToolsMsg {};

// The camera window, when it is constructed (others): a camera window was opened.
struct TCameraWindowOpenedMsg {
    TKamera* Camera = nullptr;
};
// All children after the camera parameters dialog: scene windows repaint.
struct TCameraParametersChangedMsg {
    TKamera* Camera = nullptr;
};

} // namespace ot
