/*
 * Fills the dialog with the offered values and, on OK, parses and range-checks the step count
 * before both results go through the references the caller passed in.
 */
#include "designer/editors/events/rotations_parameter_dialog.h"

#include "designer/shell/input_errors.h"
#include "platform/system/numbers.h"
#include "resources/scenova/event_dialog_resources.h"

#include <string>

namespace ot {
TRotationsParameterDialog::TRotationsParameterDialog(TWindow* parent, std::int16_t& steps,
                                                     std::int16_t& option)
    : TDialog(parent, scenova::RotationsParameterDialogDef()), Steps(steps), Option(option) {}

void TRotationsParameterDialog::SetupWindow() {
    SetChecked(scenova::RotationsParameterControl::Option, true);
    SetText(scenova::RotationsParameterControl::Steps, std::to_string(OfferedSteps));
}

void TRotationsParameterDialog::Ok() {
    const auto value = ParseLeadingInteger(Text(scenova::RotationsParameterControl::Steps));
    if (!value) {
        ShowInputError(this);
        return;
    }
    if (*value < MinSteps || *value > MaxSteps) {
        TDialog(this, scenova::FalscheSchrittzahlDialogDef()).Execute();
        return;
    }
    // Both references are written only after the two checks above have passed, so a refused entry
    // leaves the caller's values alone. The range of 2 to 100 also means the narrowing loses
    // nothing.
    Steps = static_cast<std::int16_t>(*value);
    Option = IsChecked(scenova::RotationsParameterControl::Option) ? 1 : 0;
    EndDialog(IdOk);
}

} // namespace ot
