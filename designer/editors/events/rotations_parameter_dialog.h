#pragma once
// TRotationsParameterDialog: asks for a step count from 2 to 100, offered as 10, and an option
// offered as set. No command of the designer opens it.
//
// Use: TRotationsParameterDialog(parent, steps, option).Execute() returns 1 (OK, both written)
// or 2 (both left alone).

#include "platform/gui/dialog.h"

#include <cstdint>

namespace ot {

class TRotationsParameterDialog : public TDialog {
public:
    static constexpr int MinSteps = 2, MaxSteps = 100, OfferedSteps = 10;

    TRotationsParameterDialog(TWindow* parent, std::int16_t& steps, std::int16_t& option);
    void SetupWindow() override;
    void Ok() override;

private:
    std::int16_t& Steps;
    std::int16_t& Option;
};

} // namespace ot
