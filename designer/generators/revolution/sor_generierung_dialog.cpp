/*
 * Edits two step counts and a flag through references to the caller's variables. SetupWindow loads
 * them into the controls and Ok copies them back before closing, so the variables must outlive the
 * dialog.
 */
#include "designer/generators/revolution/sor_generierung_dialog.h"

#include "resources/scenova/boolean_resources.h"

namespace ot {

using namespace scenova::SorControl;

TSorGenerierungDialog::TSorGenerierungDialog(TWindow* parent, std::int16_t& totalSteps,
                                             std::int16_t& supportSteps, bool& keepLast)
    : TDialog(parent, scenova::SorGenerierungDialogDef()), TotalOut(totalSteps), SupportOut(supportSteps),
      KeepLastOut(keepLast), Total(*this, TotalEdit, TotalBar, TotalMin, TotalMax, MinSteps, MaxSteps),
      Support(*this, SupportEdit, SupportBar, SupportMin, SupportMax, MinSteps, MaxSteps) {}

void TSorGenerierungDialog::SetupWindow() {
    TDialog::SetupWindow();
    // The base class set-up runs first, because the sliders and the check box write to the
    // dialog's controls.
    Total.SetValue(TotalOut);
    Support.SetValue(SupportOut);
    SetChecked(KeepLast, KeepLastOut);
}

void TSorGenerierungDialog::Ok() {
    TotalOut = Total.GetValue();
    SupportOut = Support.GetValue();
    KeepLastOut = IsChecked(KeepLast);
    EndDialog(IdOk);
}

} // namespace ot
