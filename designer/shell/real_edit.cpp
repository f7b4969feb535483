/*
 * Limits the edit's length once, at construction, and parses the current text anew on each
 * GetValue call.
 */
#include "designer/shell/real_edit.h"

#include "platform/system/numbers.h"

namespace ot {

TRealEdit::TRealEdit(TDialog& dialog, int editId, int textLength) : Dlg(dialog), EditId(editId) {
    Dlg.SetEditLimit(EditId, textLength);
}

std::optional<double> TRealEdit::GetValue() const { return ParseLeadingFloat(Dlg.Text(EditId)); }

} // namespace ot
