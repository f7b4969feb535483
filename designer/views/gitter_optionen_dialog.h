#pragma once
// TGitterOptionenDialog: the modal dialog "Gitteroptionen" on a window's grid - the spacings
// and subdivisions through number sliders, "Gitter aktiv" and "Gitter anzeigen", the latter
// enabled only while snapping is on. OK writes the record; Cancel leaves it.

#include "core/dialogs/number_slider.h"
#include "designer/views/gitter_optionen.h"
#include "platform/gui/dialog.h"

namespace ot {

class TGitterOptionenDialog : public TDialog {
public:
    static constexpr std::int16_t MinSpacing = 4, MaxSpacing = 99;
    static constexpr std::int16_t MinSubdivisions = 0, MaxSubdivisions = 99;

    TGitterOptionenDialog(TWindow* parent, TGitterOptionen& grid);
    void SetupWindow() override;
    void Ok() override;

private:
    void SnapChanged();

    TGitterOptionen& Grid;
    TNumberSlider SpacingH, SpacingV, SubdivisionsH, SubdivisionsV;
    bool SetupDone = false;
};

} // namespace ot
