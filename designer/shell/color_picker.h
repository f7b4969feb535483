#pragma once
// TColorPicker: one RGB colour of a dialog as three per-cent values, each on a scroll bar with a
// value field in its channel's colour, and a swatch of the resulting colour. Linked, a bar's move
// moves the other two by as much. The picker's area is a table part of the dialog
// (ColorPickerArea); the picker gives it life.

#include "core/geometry/vektor.h"
#include "platform/gui/dialog.h"

#include <array>
#include <cstdint>
#include <string>

namespace ot {

// Posted to the picker's dialog after the user moved a bar; sent at once by Reset.
struct TColorChangedMsg {
    int Picker = 0;
};

// Per-cent values 0..100 of full intensity.
struct TPercentColor {
    int R = 0, G = 0, B = 0;
    bool operator==(const TPercentColor&) const = default;
};

// A colour of the model (components 0..1) as the per-cent values a picker shows, rounded half
// up, and per-cent values as the model's colour.
TPercentColor PercentOf(const TVektor& colour);
TVektor ColourOf(const TPercentColor& percent);

class TColorPicker {
public:
    static constexpr int MaxValue = 100;
    static constexpr int ResetValue = 50;

    TColorPicker(TDialog& dialog, int pickerId, std::string caption);

    // Moves the bars (clamped to 0..100) and shows the values; tells the dialog nothing.
    void SetColor(int r, int g, int b);
    TPercentColor GetColor() const;
    // All three to 50; the dialog hears of it at once.
    void Reset();
    void SetLinked(bool on) { Linked = on; }
    bool IsLinked() const { return Linked; }

    // The screen intensity 0..255 of a per-cent value, rounded.
    static std::uint8_t Channel(int percent);

private:
    void BarMoved(int channel);
    void Redraw();

    TDialog& Dlg;
    int Id;
    std::string Caption;
    bool Linked = false;
    // The bars' positions as last shown: a bar's move is measured against them.
    std::array<int, 3> Shown{};
};

} // namespace ot
