#pragma once
// TKreisParameterDialog: asks for one whole number from 1 to 100, offered as 10. No command of
// the designer opens it.
//
// Use: TKreisParameterDialog(parent, value).Execute() returns 1 (OK, value written) or 2.

#include "platform/gui/dialog.h"

#include <cstdint>

namespace ot {

class TKreisParameterDialog : public TDialog {
public:
    static constexpr int Minimum = 1, Maximum = 100, Offered = 10;

    TKreisParameterDialog(TWindow* parent, std::int16_t& result);
    void SetupWindow() override;
    void Ok() override;

private:
    std::int16_t& Result;
};

} // namespace ot
