#pragma once
// TCameraInteraction: the handle of the scene's camera in a scene window. Inactive it is a small
// marker at the camera's position; a click on the marker activates it, and then it also shows
// the view cone (the line of sight, the two edges of the view angle and an arc) and the
// depth-of-field limits, opens its palette (depth of field on or off, end) and lets the user
// drag the position, the reference point, either limit or either edge. Every step tells the
// other windows, so that the camera window follows. In animation mode a finished move is
// recorded as an event; a refused recording puts the camera back as it was at the press.

#include "designer/views/camera_handle.h"
#include "designer/views/interaction.h"

#include <memory>

namespace ot {

class TKamera;

class TCameraInteraction : public TInteraction {
public:
    TCameraInteraction(TKamera& camera, TKooWindow& window);
    ~TCameraInteraction() override;

    // A click on the camera's marker enters the editing mode.
    void Activate(const TMouseEvent& e) override;
    void Command(TCommandId id) override;
    void LButtonDown(const TMouseEvent& e) override;
    void MouseMove(const TMouseEvent& e) override;
    void LButtonUp(const TMouseEvent& e) override;
    // The camera changed elsewhere: the limits follow it.
    void Update() override;
    void Draw(TSurface& surface) override;
    void Invalidate() override;

    // The camera's marker lies under the client point.
    bool HitsMark(TPoint client) const;
    TKamera& Camera() const { return Handle.Camera(); }
    const TCameraHandle& Geometry() const { return Handle; }
    TCameraDrag Drag() const { return Dragging; }

private:
    void Restore();
    void EndEditing();

    TCameraHandle Handle;
    TCameraDrag Dragging = TCameraDrag::None;
    TVektor2D PressPoint;
    // The camera's values as they were at the press of a drag that a refused recording undoes.
    std::unique_ptr<TKamera> Snapshot;
};

} // namespace ot
