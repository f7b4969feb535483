#pragma once
// TInteraction: the base of the mouse tools that work inside a coordinate window (transform
// frame, light handles, camera handle, mapping placement handle). A tool gets the window's mouse
// events before or instead of the window, says whether it consumed each, may open a floating
// palette in its editing mode and answers the palette's commands.
//
// Drawing: a tool draws its marks from its state in Draw, which the window calls on every paint
// over the window's picture of the scene; marks drawn inverted (SetInvert) stay readable on any
// background. A tool never draws outside Draw: after a change of its state it asks the window to
// repaint its marks (TKooWindow::RedrawTools), which never redraws the scene.

#include "core/geometry/vektor.h"
#include "designer/shell/speed_bar.h"
#include "designer/views/view_cursor.h"
#include "platform/gui/command.h"
#include "platform/gui/surface.h"
#include "platform/gui/window.h"

namespace ot {

class TKooWindow;

class TInteraction : public TSpeedListener {
public:
    // The palette's button that ends a tool's editing mode, the same on every tool palette.
    static constexpr TCommandId EndCommand{166};

    explicit TInteraction(TKooWindow& window) : Window(window) {}
    ~TInteraction() override = default;
    TInteraction(const TInteraction&) = delete;
    TInteraction& operator=(const TInteraction&) = delete;

    // A command of the tool's palette, after each fired button (the tool is the palette's listener).
    void Command(TCommandId id) override { (void)id; }
    // The mouse events, with the point already snapped by the window. A tool that leaves an
    // event to the window sets PassOn; the defaults pass everything on but the left press, which
    // leaves the flag as it is.
    virtual void LButtonDown(const TMouseEvent& e) { (void)e; }
    virtual void RButtonDown(const TMouseEvent& e) { (void)e, PassOn = true; }
    virtual void MouseMove(const TMouseEvent& e) { (void)e, PassOn = true; }
    virtual void LButtonUp(const TMouseEvent& e) { (void)e, PassOn = true; }
    // Enters the editing mode when the event hits the tool.
    virtual void Activate(const TMouseEvent& e) { (void)e, PassOn = true; }
    // The object the tool edits has changed.
    virtual void Update() {}
    // Draws the tool's marks from its state.
    virtual void Draw(TSurface& surface) { (void)surface; }
    // Draws the marks clipped to the rectangle; the window calls it for every tool it shows.
    void PaintRegion(TSurface& surface, TRect update);
    // Asks the window to show the tool's marks anew.
    virtual void Invalidate() {}

    bool IsActive() const { return Active; }
    bool GetActive() const { return Active; }
    bool PassesEvent() const { return PassOn; }
    TWindow* GetPalette() const { return Palette; }
    // Ends the editing mode as the palette's end button does.
    void End() { Command(EndCommand); }

protected:
    TKooWindow& Window;
    bool Active = false;                     // in editing mode, with the palette open
    int DragState = 0;                       // 0 no drag; the tools number their kinds of drag from 1
    TVektor2D MousePoint;                    // the last mouse position of a drag, view-plane coordinates
    TViewCursor Cursor = TViewCursor::Arrow; // the cursor the tool's own one replaced
    TWindow* Palette = nullptr;              // owned by the tool that opens it
    bool PassOn = false;                     // the window is to handle the last mouse event itself
};

} // namespace ot
