/*
 * Offers a number in one field and writes the caller's variable only when OK is accepted; a
 * refused entry leaves the dialog open.
 */
#include "designer/shell/kreis_parameter_dialog.h"

#include "designer/shell/input_errors.h"
#include "platform/system/numbers.h"
#include "resources/scenova/scenova_dialogs.h"

#include <string>

namespace ot {
namespace {

constexpr int NumberEdit = 101;

} // namespace

TKreisParameterDialog::TKreisParameterDialog(TWindow* parent, std::int16_t& result)
    : TDialog(parent, scenova::KreisParameterDialogDef()), Result(result) {}

void TKreisParameterDialog::SetupWindow() { SetText(NumberEdit, std::to_string(Offered)); }

void TKreisParameterDialog::Ok() {
    const auto value = ParseLeadingInteger(Text(NumberEdit), INT16_MIN, INT16_MAX);
    if (!value) {
        ShowInputError(this);
        return;
    }
    // Text without a usable number was answered above; 0 or 101 parses but lies outside the range
    // and gets its own message.
    if (*value < Minimum || *value > Maximum) {
        ShowWrongParameter(this);
        return;
    }
    Result = static_cast<std::int16_t>(*value);
    EndDialog(IdOk);
}

} // namespace ot
