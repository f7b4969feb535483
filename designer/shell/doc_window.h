#pragma once
// TDocWindow: the base of the designer's document windows and of the raytracer's window. It
// holds the display mode and keeps the display-mode marks of the menu in step with the current
// window, links the window to the tool bar that shows its tool state, and lets it tell every
// other window of the main window about a change, synchronously.

#include "core/geometry/canvas.h"
#include "designer/shell/workspace.h"
#include "platform/gui/window.h"

#include <algorithm>
#include <string_view>

namespace ot {

class TDocWindow : public TWindow {
public:
    static constexpr TDisplayMode DisplayModes[] = {TDisplayMode::BoundingBoxes, TDisplayMode::EveryThirdLine,
                                                    TDisplayMode::FullWireFrame, TDisplayMode::PainterWhite,
                                                    TDisplayMode::PainterShaded};

    // broadcast false: BroadcastToOthers of this window does nothing. The workspace may be null
    // (a program without the designer's main window); it is borrowed.
    TDocWindow(TWindow* parent, std::string_view title, bool broadcast, TWorkspace* workspace,
               TWindowStyle style = TWindowStyle::MdiChild);

    void SetupWindow() override;
    // Derived windows call it at the end of their own handling.
    void Activated(bool active) override;
    void Resized(int width, int height) override;

    TDisplayMode DisplayMode() const { return Mode; }
    // Stores the mode without marking or repainting (the main window's display commands; the
    // window's own command handler follows).
    void SetDisplayMode(TDisplayMode mode) { Mode = mode; }
    // Unchecks every display mode in the menu, then checks this window's; items the menu lacks
    // are skipped.
    void CheckDisplayModeMenu();

    // The palette of a window that is no document window of the main window; returns the previous one.
    TWindow* SetToolPalette(TWindow* palette);
    // For a document window of the main window its current tool bar, else the stored palette.
    TWindow* GetToolPalette() const;

    // Sends the message to every window of the main window except this one, in the main
    // window's child order; every receiver has handled it when the call returns. A receiver
    // may broadcast in turn; a window that is gone by its turn is skipped.
    template <class M>
    void BroadcastToOthers(const M& message) {
        if (!Broadcast || !Space) return;
        const auto receivers = Space->BroadcastReceivers();
        for (TWindow* w : receivers) {
            if (w == this) continue;
            // An earlier receiver may have closed it.
            auto now = Space->BroadcastReceivers();
            if (std::find(now.begin(), now.end(), w) == now.end() || w->IsDestroyed()) continue;
            w->Send(message);
        }
    }

    TWorkspace* Workspace() const { return Space; }
    bool BroadcastsToOthers() const { return Broadcast; }
    // The window's frame on the screen as of its last resize.
    TRect LastWindowRect() const { return WindowRectangle; }

protected:
    // The window that holds the menu whose marks show this window's mode: the main window,
    // or the window itself when it has a menu of its own.
    TWindow* MenuWindow() const;

private:
    // CMDisplayShaded and its twins CMDisplayWhite, CMDisplayFull, CMDisplayThird and
    // CMDisplayBox in one: the window takes the command's mode, marks it and repaints.
    void CMDisplayShaded(TDisplayMode mode);
    void CMRedraw() { Invalidate(); }

    bool Broadcast;
    TWorkspace* Space;
    TDisplayMode Mode = TDisplayMode::FullWireFrame;
    TWindow* Palette = nullptr;
    TRect WindowRectangle;
};

} // namespace ot
