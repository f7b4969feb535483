#pragma once
// TColorSwatch: a framed field of a dialog filled with one colour, as the material editor shows
// each component's colour beside its name.

#include "core/geometry/vektor.h"
#include "platform/gui/dialog.h"

namespace ot {

class TColorSwatch {
public:
    TColorSwatch(TDialog& dialog, int controlId) : Dlg(&dialog), Id(controlId) {}

    // Red, green, blue in 0..1; the field shows each times 255 with the fraction cut off.
    void SetColor(const TVektor& rgb);
    const TVektor& Color() const { return Rgb; }
    // The screen colour of a colour of 0..1 per channel (clamped).
    static TColor ScreenColor(const TVektor& rgb);

private:
    TDialog* Dlg;
    int Id;
    TVektor Rgb{0, 0, 0};
};

} // namespace ot
