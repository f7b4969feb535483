/*
 * Keeps its own copy of the text, so the caller's view need not outlive the constructor, and shows
 * it or a placeholder at set-up.
 */
#include "designer/editors/events/script_szene_dialog.h"

#include "platform/gui/string_table.h"
#include "resources/scenova/event_dialog_resources.h"

namespace ot {

TScriptSzeneDialog::TScriptSzeneDialog(TWindow* parent, std::string_view text)
    : TDialog(parent, scenova::ScriptSzeneDialogDef()), Shown(text) {}

void TScriptSzeneDialog::SetupWindow() {
    SetText(scenova::ScriptSzeneControl::Text,
            Shown.empty() ? LoadString(scenova::EventText::NoEntry) : std::string_view(Shown));
    SetUp = true;
}

} // namespace ot
