#pragma once
// TRealEdit: an edit of a dialog whose text is read as a real number, as the C library's "%f"
// reads it: its leading number in single precision (about seven significant digits), whatever
// follows ignored; a decimal point under every locale.

#include "platform/gui/dialog.h"

#include <optional>

namespace ot {

class TRealEdit {
public:
    TRealEdit(TDialog& dialog, int editId, int textLength);

    // Null when the text is empty, starts with no number, or is no finite single-precision value.
    std::optional<double> GetValue() const;
    int Id() const { return EditId; }

private:
    TDialog& Dlg;
    int EditId;
};

} // namespace ot
