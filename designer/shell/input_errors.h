#pragma once
// The designer's two input-error dialogs: a text that is no number, and a number outside its
// range. Both are modal and leave the dialog that asked open.

#include <string_view>

namespace ot {

class TWindow;

// "EINGABEFEHLER1".
void ShowInputError(TWindow* parent);
// "FALSCHERPARAMETER", with the caller's explanation when it gives one.
void ShowWrongParameter(TWindow* parent, std::string_view text = {});

} // namespace ot
