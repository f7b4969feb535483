/*
 * Keeps one display mode per window and mirrors it as a check mark in a menu. A display command
 * stores the mode, marks it and repaints; activation only marks it again, so the menu follows the
 * window that has just become current.
 */
#include "designer/shell/doc_window.h"

#include "designer/shell/doc_commands.h"

namespace ot {

TDocWindow::TDocWindow(TWindow* parent, std::string_view title, bool broadcast, TWorkspace* workspace,
                       TWindowStyle style)
    : TWindow(parent, title, style), Broadcast(broadcast), Space(workspace) {
    On(doc_cmd::Redraw, &TDocWindow::CMRedraw);
    // The handler runs long after the loop has ended, so it captures its mode by value.
    for (TDisplayMode mode : DisplayModes)
        OnCommand(doc_cmd::Of(mode), [this, mode] { CMDisplayShaded(mode); });
}

void TDocWindow::SetupWindow() { CheckDisplayModeMenu(); }

void TDocWindow::Activated(bool active) {
    if (active) CheckDisplayModeMenu();
}

void TDocWindow::Resized(int, int) { WindowRectangle = WindowRect(); }

// Without a workspace, a top-level or frame window counts as the holder of its own menu. Another
// style yields null, and CheckDisplayModeMenu then marks nothing.
TWindow* TDocWindow::MenuWindow() const {
    if (Space) return &Space->Frame();
    if (Style() == TWindowStyle::TopLevel || Style() == TWindowStyle::MdiFrame)
        return const_cast<TDocWindow*>(this);
    return nullptr;
}

void TDocWindow::CheckDisplayModeMenu() {
    TWindow* menu = MenuWindow();
    if (!menu) return;
    for (TDisplayMode mode : DisplayModes) menu->CheckCommand(doc_cmd::Of(mode), false);
    menu->CheckCommand(doc_cmd::Of(Mode), true);
}

void TDocWindow::CMDisplayShaded(TDisplayMode mode) {
    Mode = mode;
    CheckDisplayModeMenu();
    Invalidate();
}

TWindow* TDocWindow::SetToolPalette(TWindow* palette) {
    TWindow* old = Palette;
    Palette = palette;
    return old;
}

TWindow* TDocWindow::GetToolPalette() const {
    if (Style() == TWindowStyle::MdiChild && Space) return Space->ToolBar();
    return Palette;
}

} // namespace ot
