#pragma once
// The windows of the programs: top-level windows with a menu, MDI frames and their document
// windows, plain child windows, floating palettes and (through TDialog) dialogs.
//
// Behaviour reads like a table: a window registers its command and message handlers in its
// constructor with On(...); a derived class registers after its base, so its handler wins.
// Commands are routed per window; messages are typed values that own their data. Sending is
// synchronous and may nest; posting is queued in order and dropped when the receiver is gone.
// A window may be closed or destroyed from inside its own handler: the object stays alive
// until its handlers have returned.

#include "platform/gui/command.h"
#include "platform/gui/menu_def.h"
#include "platform/gui/surface.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace ot {

// The largest width or height a window's client area can take, in pixels.
inline constexpr int MaxClientExtent = (1 << 24) - 1;

enum class TWindowStyle {
    TopLevel, // a main window: menu bar, client area, docked bars
    MdiFrame, // a top-level window whose client area holds document windows
    MdiChild, // a document window inside the parent MDI frame
    Child,    // a plain child in the parent's client area (placed by Move or Dock)
    Palette,  // a floating tool window over the parent's top-level window; never takes the focus
    Popup,    // a bar that pops up at a screen position and closes when the user clicks outside it
    Dialog,   // used by TDialog
};

enum class TMouseButton { None, Left, Right, Middle };

struct TMouseEvent {
    TPoint Pos; // client coordinates
    TMouseButton Button = TMouseButton::None;
    bool LeftDown = false, RightDown = false; // buttons held during the event
    bool Shift = false, Control = false;
};

enum class TCursorShape { Arrow, Wait, Cross, Hand, SizeAll, SizeHor, SizeVer, SizeFDiag, SizeBDiag, IBeam };

enum class TDock { Top, Bottom };

enum class TScrollAxis { Horizontal, Vertical };

// Keys a window may want beyond what menus and dialogs handle.
enum class TKey { Other, Left, Right, Up, Down, PageUp, PageDown, Home, End, Escape, Enter, Delete, Space };

class TWindow {
public:
    TWindow(TWindow* parent, std::string_view title, TWindowStyle style = TWindowStyle::TopLevel);
    virtual ~TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    // ---- lifetime
    // Makes the window (and calls SetupWindow) unless it exists; Show makes it when needed.
    // Menus, sizes, docking and scroll settings may be set from the constructor on.
    void Create();
    void Show();
    void Hide();
    bool IsVisible() const;
    bool IsCreated() const;
    // Asks CanClose; when it agrees the window is destroyed. Returns whether it closed.
    bool CloseWindow();
    // Gone at once for the user and for posted messages. A window made with MakeWindow is
    // deleted once no handler of it runs; any other is deleted by its owner.
    void Destroy();
    bool IsDestroyed() const;
    // Destroys every child window now; a frame calls it before it frees what the children borrow.
    void DestroyChildren();
    // Destroys one child window now (or, while a handler of it runs, as soon as it returns).
    void DestroyChild(TWindow& child);

    virtual bool CanClose() { return true; }
    virtual void SetupWindow() {}

    // ---- relations
    TWindow* Parent() const;
    std::vector<TWindow*> Children() const;
    TWindowStyle Style() const;

    // ---- appearance and geometry
    void SetTitle(std::string_view utf8);
    std::string Title() const;
    void SetIcon(std::string_view artwork);
    // The size of the client area (without frame, menu and docked bars).
    TPoint ClientSize() const;
    // Resizes the window so that its client area gets the size, as far as the screen allows;
    // neither side grows beyond MaxClientExtent.
    void SetClientSize(int width, int height);
    // Position and size in the parent's client area (children) or on the screen (others).
    void Move(TRect r);
    TRect WindowRect() const; // outer frame on the screen
    // A point of the client area in screen coordinates.
    TPoint ClientToScreen(TPoint p) const;
    void ShowNormal(); // ends a maximised or minimised state
    void SetMinimumClientWidth(int width);
    // Puts a child window into the top or bottom bar area of this top-level window.
    void Dock(TWindow& child, TDock where, int height);

    // ---- menu
    void SetMenu(const TMenuDef& menu);
    // Replaces the items of the menu popup that holds the command's item (a list the window
    // rebuilds as its content changes); false when no popup holds it.
    bool SetPopupItems(TCommandId member, const std::vector<TMenuItemDef>& items);
    void EnableCommand(TCommandId id, bool enabled);
    void CheckCommand(TCommandId id, bool checked);
    bool IsCommandEnabled(TCommandId id) const;
    bool IsCommandChecked(TCommandId id) const;

    // ---- commands
    template <class W>
    void On(TCommandId id, void (W::*handler)()) {
        AddCommand(id, [this, handler] { (static_cast<W*>(this)->*handler)(); });
    }
    // The same for a handler that is not a member (a control helper that serves a dialog).
    void OnCommand(TCommandId id, std::function<void()> handler) { AddCommand(id, std::move(handler)); }
    // Every menu command of this window arrives here; a frame that passes commands on overrides it.
    virtual void CommandArrived(TCommandId id) { Command(id); }
    // Runs this window's own handler; false when it has none.
    bool Command(TCommandId id);
    bool HandlesCommand(TCommandId id) const;
    // Queues the command for CommandArrived; dropped when the window is gone by then.
    void PostCommand(TCommandId id);

    // ---- messages
    template <class M, class W>
    void On(void (W::*handler)(const M&)) {
        AddMessage(typeid(M), [this, handler](const void* m) {
            (static_cast<W*>(this)->*handler)(*static_cast<const M*>(m));
        });
    }
    // Handles the message now; false when this window has no handler for it.
    template <class M>
    bool Send(const M& message) {
        return Dispatch(typeid(M), &message);
    }
    // Handles the message after the current one, in the order of posting.
    template <class M>
    void Post(M message) {
        PostTask([m = std::move(message)](TWindow& w) { w.Send(m); });
    }
    // Runs the task on this window after the current message, unless the window is gone by then.
    void PostTask(std::function<void(TWindow&)> task);

    // ---- drawing
    void Invalidate();
    // Paints now, without waiting for the loop (status texts during long work).
    void RepaintNow();
    virtual void Paint(TSurface& surface) { (void)surface; }

    // ---- scroll bars beside the client area
    // Called before the window is made (in the constructor).
    void SetScrollBars(bool horizontal, bool vertical);
    void SetScrollRange(TScrollAxis axis, int minimum, int maximum);
    void SetScrollSteps(TScrollAxis axis, int line, int page);
    // Moves the thumb; notifies nothing.
    void SetScrollPos(TScrollAxis axis, int position);
    int ScrollPos(TScrollAxis axis) const;
    // The user moved a scroll bar (by arrow, page, drag or wheel).
    virtual void Scrolled(TScrollAxis axis, int position) { (void)axis, (void)position; }

    // ---- input
    virtual void MouseDown(const TMouseEvent& e) { (void)e; }
    virtual void MouseUp(const TMouseEvent& e) { (void)e; }
    virtual void MouseMove(const TMouseEvent& e) { (void)e; }
    virtual void MouseDoubleClick(const TMouseEvent& e) { (void)e; }
    virtual void MouseLeave() {}
    virtual bool KeyDown(TKey key) { return (void)key, false; }
    void CaptureMouse();
    void ReleaseMouse();
    void SetCursor(TCursorShape shape);
    // A cursor drawn from the artwork at 24 x 24 pixels, the hot spot in those pixels; the arrow
    // when the artwork is unknown.
    void SetCursor(std::string_view artwork, TPoint hotSpot);
    TPoint CursorPos() const; // in client coordinates

    // ---- other events
    virtual void Resized(int width, int height) { (void)width, (void)height; }
    // A document window became current (true) or stopped being current (false); the old one
    // hears of it before the new one. Losing the program's focus is no deactivation.
    virtual void Activated(bool active) { (void)active; }

    // ---- timers
    void SetTimer(int id, int milliseconds);
    void KillTimer(int id);
    virtual void Timer(int id) { (void)id; }

    // ---- MDI frames
    TWindow* ActiveChild() const;
    void ActivateChild(TWindow& child);
    void CascadeChildren();
    void TileChildren();
    void ArrangeIcons();

    // The layer's own data; used by dialogs, the tests' driver and the layer itself.
    struct Impl;
    Impl& Internal() const { return *P; }

private:
    void AddCommand(TCommandId id, std::function<void()> handler);
    void AddMessage(std::type_index type, std::function<void(const void*)> handler);
    bool Dispatch(std::type_index type, const void* message);

    std::unique_ptr<Impl> P;

    template <class T, class... A>
    friend T& MakeWindow(A&&... args);
    void MarkOwnedByLayer();
};

// Makes a window that the layer owns: its parent (or, for a top-level window, the application)
// deletes it with itself, and Destroy deletes it once its handlers have returned.
template <class T, class... A>
T& MakeWindow(A&&... args) {
    T* w = new T(std::forward<A>(args)...);
    w->MarkOwnedByLayer();
    return *w;
}

} // namespace ot
