/*
 * Builds a one-column popup button by button, sizes it when it opens and takes it down after a
 * mouse release.
 */
#include "designer/shell/speed_popup.h"

#include "designer/shell/status_line.h"
#include "platform/gui/string_table.h"

namespace ot {

TSpeedPopup::TSpeedPopup(TWindow* parent, TPoint screenPos, const TSpeedBar* opener)
    : TSpeedBar(parent, "SpeedDialog", TWindowStyle::Popup, true), Position(screenPos) {
    if (opener) SetListener(opener->GetListener());
    SetGrid(1, 0);
}

TSpeedPopup::~TSpeedPopup() { ReleaseMouse(); }

void TSpeedPopup::AddButton(int picture, TCommandId command, int hintId) {
    TSpeedBar::AddButton({picture, scenova::TButtonKind::Plain, command, hintId});
    SetGrid(1, Count());
}

void TSpeedPopup::Open() {
    Create();
    // The size comes from the grid, so buttons must be added before this: three give 24 x 72
    // pixels.
    Move({Position.X, Position.Y, Position.X + BarWidth(), Position.Y + BarHeight()});
    Show();
    CaptureMouse();
}

void TSpeedPopup::MouseUp(const TMouseEvent& e) {
    // The base handles the release while the window still exists.
    TSpeedBar::MouseUp(e);
    // Closes after this release, whatever it hit.
    PostTask([](TWindow& w) { w.Destroy(); });
}

} // namespace ot
