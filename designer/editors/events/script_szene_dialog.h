#pragma once
// TScriptSzeneDialog: shows the name of a scene file, or "<Kein Eintrag>" when there is none.
// No command of the designer opens it.

#include "platform/gui/dialog.h"

#include <string>
#include <string_view>

namespace ot {

class TScriptSzeneDialog : public TDialog {
public:
    TScriptSzeneDialog(TWindow* parent, std::string_view text);
    void SetupWindow() override;
    // Set once the dialog has shown its text.
    bool IsSetUp() const { return SetUp; }

private:
    std::string Shown;
    bool SetUp = false;
};

} // namespace ot
