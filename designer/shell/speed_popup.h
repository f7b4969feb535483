#pragma once
// TSpeedPopup: a one-column sub-bar of alternatives that a tool bar opens over a group button.
// It holds the mouse from its opening on; a click on one of its buttons fires that button's
// command, a click anywhere else fires nothing, and either way the popup closes on release.

#include "designer/shell/speed_bar.h"

namespace ot {

class TSpeedPopup : public TSpeedBar {
public:
    // At the screen position; its commands go to the parent (the opening bar's parent), and it
    // tells the opening bar's listener as the bar would.
    TSpeedPopup(TWindow* parent, TPoint screenPos, const TSpeedBar* opener);
    ~TSpeedPopup() override;

    void AddButton(int picture, TCommandId command, int hintId);
    // Makes, shows and captures the mouse.
    void Open();
    void MouseUp(const TMouseEvent& e) override;

private:
    TPoint Position;
};

} // namespace ot
