/*
 * Builds each error dialog from its resource definition for the length of one call, so nothing of
 * it remains afterwards.
 */
#include "designer/shell/input_errors.h"

#include "platform/gui/dialog.h"
#include "resources/scenova/scenova_dialogs.h"

namespace ot {
namespace {

constexpr int MessageText = 101;

} // namespace

void ShowInputError(TWindow* parent) { TDialog(parent, scenova::EingabeFehlerDialogDef()).Execute(); }

void ShowWrongParameter(TWindow* parent, std::string_view text) {
    TDialog dialog(parent, scenova::FalscherParameterDialogDef());
    // Set before Execute, which returns only once the dialog has ended.
    if (!text.empty()) dialog.SetText(MessageText, text);
    dialog.Execute();
}

} // namespace ot
