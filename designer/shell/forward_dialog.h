#pragma once
// TForwardDialog: a dialog that hands every command it receives on to a target window after its
// own handling (the speed-curve dialog forwards its bar's commands to the curve it embeds).

#include "platform/gui/dialog.h"

namespace ot {

class TForwardDialog : public TDialog {
public:
    TForwardDialog(TWindow* parent, const TDialogDef& def) : TDialog(parent, def) {}

    // The target is borrowed; null forwards nothing.
    void SetTarget(TWindow* target) { Target = target; }
    TWindow* GetTarget() const { return Target; }

    void CommandArrived(TCommandId id) override;

private:
    TWindow* Target = nullptr;
};

} // namespace ot
