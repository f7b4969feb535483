#pragma once
// TSorGenerierungDialog ("SOR_GENERIERUNG"): the two step counts of a surface of revolution, the
// total steps along the path and the steps of its profile, and whether the last support spline
// is kept beyond its node.

#include "core/dialogs/number_slider.h"
#include "platform/gui/dialog.h"

#include <cstdint>

namespace ot {

class TSorGenerierungDialog : public TDialog {
public:
    static constexpr std::int16_t MinSteps = 3, MaxSteps = 99;

    // The three values are the caller's: shown on set-up, written back by OK only.
    TSorGenerierungDialog(TWindow* parent, std::int16_t& totalSteps, std::int16_t& supportSteps,
                          bool& keepLast);

    void SetupWindow() override;
    void Ok() override;

private:
    std::int16_t& TotalOut;
    std::int16_t& SupportOut;
    bool& KeepLastOut;
    TNumberSlider Total, Support;
};

} // namespace ot
