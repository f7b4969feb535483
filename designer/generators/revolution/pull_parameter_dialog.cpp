/*
 * Asks for one number and stores it in the caller's variable only after it has passed both checks
 * in Ok, so a refused entry leaves that variable untouched.
 */
#include "designer/generators/revolution/pull_parameter_dialog.h"

#include "designer/shell/input_errors.h"
#include "designer/shell/real_edit.h"
#include "resources/scenova/boolean_resources.h"

#include <cmath>

namespace ot {

TPullParameterDialog::TPullParameterDialog(TWindow* parent, float& value)
    : TDialog(parent, scenova::PullParameterDialogDef()), Value(value) {}

void TPullParameterDialog::SetupWindow() {
    TDialog::SetupWindow();
    SetEditLimit(scenova::PullControl::Value, TextLimit);
    SetText(scenova::PullControl::Value, "10.00");
}

void TPullParameterDialog::Ok() {
    const auto entry = TRealEdit(*this, scenova::PullControl::Value, TextLimit).GetValue();
    if (!entry) {
        ShowInputError(this);
        return;
    }
    // The size is tested, not the sign: -0.5 passes, while 0.00001 itself is still refused.
    if (std::fabs(*entry) <= ZeroTolerance) {
        ShowWrongParameter(this);
        return;
    }
    Value = static_cast<float>(*entry);
    EndDialog(IdOk);
}

} // namespace ot
