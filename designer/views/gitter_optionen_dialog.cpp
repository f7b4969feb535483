/*
 * Moves a window's grid settings into the controls when the dialog is set up and back when it is
 * confirmed. The record is held by reference, so the caller's grid must outlive the dialog, and
 * only Ok writes to it.
 */
#include "designer/views/gitter_optionen_dialog.h"

#include "resources/views/views_resources.h"

namespace ot {

using namespace GridDialog;

TGitterOptionenDialog::TGitterOptionenDialog(TWindow* parent, TGitterOptionen& grid)
    : TDialog(parent, GitterOptionenDialogDef()), Grid(grid),
      SpacingH(*this, SpacingHEdit, SpacingHBar, SpacingHMin, SpacingHMax, MinSpacing, MaxSpacing),
      SpacingV(*this, SpacingVEdit, SpacingVBar, SpacingVMin, SpacingVMax, MinSpacing, MaxSpacing),
      SubdivisionsH(*this, SubdivHEdit, SubdivHBar, SubdivHMin, SubdivHMax, MinSubdivisions, MaxSubdivisions),
      SubdivisionsV(*this, SubdivVEdit, SubdivVBar, SubdivVMin, SubdivVMax, MinSubdivisions,
                    MaxSubdivisions) {
    On(TCommandId{SnapGroup}, &TGitterOptionenDialog::SnapChanged);
}

void TGitterOptionenDialog::SetupWindow() {
    TDialog::SetupWindow();
    SpacingH.SetValue(Grid.SpacingH);
    SpacingV.SetValue(Grid.SpacingV);
    SubdivisionsH.SetValue(Grid.SubdivisionsH);
    SubdivisionsV.SetValue(Grid.SubdivisionsV);
    SetChecked(GridDialog::Show, Grid.Show);
    SetChecked(GridDialog::Snap, Grid.Snap);
    EnableControl(GridDialog::Show, Grid.Snap);
    // From here on SnapChanged acts; a notification arriving earlier would read a check box that
    // is not yet filled.
    SetupDone = true;
}

void TGitterOptionenDialog::SnapChanged() {
    if (SetupDone) EnableControl(GridDialog::Show, IsChecked(GridDialog::Snap));
}

// The controls are read before the base handler runs, so the record is complete when Execute
// returns to the caller.
void TGitterOptionenDialog::Ok() {
    Grid.SpacingH = SpacingH.GetValue();
    Grid.SpacingV = SpacingV.GetValue();
    Grid.SubdivisionsH = SubdivisionsH.GetValue();
    Grid.SubdivisionsV = SubdivisionsV.GetValue();
    Grid.Snap = IsChecked(GridDialog::Snap);
    Grid.Show = IsChecked(GridDialog::Show);
    TDialog::Ok();
}

} // namespace ot
