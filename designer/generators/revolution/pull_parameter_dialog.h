#pragma once
// TPullParameterDialog ("PULLPARAMETER"): asks for one number other than 0, the pull of a
// surface, and hands it to the caller in single precision.

#include "platform/gui/dialog.h"

namespace ot {

class TPullParameterDialog : public TDialog {
public:
    // Values of at most this size count as 0 and are refused.
    static constexpr double ZeroTolerance = 0.00001;
    static constexpr int TextLimit = 80;

    // The value is the caller's; OK writes it. The edit starts at "10.00", whatever it holds.
    TPullParameterDialog(TWindow* parent, float& value);

    void SetupWindow() override;
    // A text that is no number, or a number too close to 0, is refused with its message and the
    // dialog stays open.
    void Ok() override;

private:
    float& Value;
};

} // namespace ot
