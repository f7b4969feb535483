/*
 * Drives three scroll bars, their value fields and a swatch inside a dialog as one colour control,
 * and converts between the model's 0 to 1 colours and per cent. The bars' positions are the colour
 * itself, which GetColor reads back. Shown holds the values of the last Redraw, from which
 * BarMoved works out how far a bar has travelled, so code that moves a bar has to call Redraw
 * afterwards.
 */
#include "designer/shell/color_picker.h"

#include "resources/scenova/scenova_dialogs.h"

#include <algorithm>
#include <cmath>

namespace ot {

namespace {
// The model's full intensity in per cent.
constexpr double FullPercent = 100.0;
} // namespace

// Rounds to the nearest whole per cent, halves away from zero: 0.125 becomes 13. Nothing is
// clamped here; SetColor does that.
TPercentColor PercentOf(const TVektor& colour) {
    auto shown = [](double c) { return static_cast<int>(std::lround(c * FullPercent)); };
    return {shown(colour.a), shown(colour.b), shown(colour.c)};
}

TVektor ColourOf(const TPercentColor& p) { return {p.R / FullPercent, p.G / FullPercent, p.B / FullPercent}; }
namespace {

using scenova::ColorPickerControl;
namespace Part = scenova::ColorPickerPart;

// These tables share one channel index, 0 red, 1 green, 2 blue, and have to keep the same order.
constexpr std::array<int, 3> Bars{Part::RedBar, Part::GreenBar, Part::BlueBar};
constexpr std::array<int, 3> Values{Part::RedValue, Part::GreenValue, Part::BlueValue};
// Each value field shows its channel's colour with the complementary colour as text.
constexpr std::array<TColor, 3> FieldColors{Colors::Red, Colors::Lime, Colors::Blue};
constexpr std::array<TColor, 3> FieldTextColors{Colors::Aqua, Colors::Fuchsia, Colors::Yellow};
constexpr int FullChannel = 255;

int Clamp(int v) { return std::clamp(v, 0, TColorPicker::MaxValue); }

} // namespace

TColorPicker::TColorPicker(TDialog& dialog, int pickerId, std::string caption)
    : Dlg(dialog), Id(pickerId), Caption(std::move(caption)) {
    Dlg.SetText(Id, Caption);
    for (int c = 0; c < 3; ++c) {
        int bar = ColorPickerControl(Id, Bars[std::size_t(c)]);
        Dlg.SetScrollRange(bar, 0, MaxValue);
        Dlg.SetScrollPos(bar, 0);
        // The handler captures this picker's address, so the picker must stay in place for as long
        // as the dialog can deliver bar commands.
        Dlg.OnCommand(TCommandId{bar}, [this, c] { BarMoved(c); });
    }
    Redraw();
}

// Clamping first keeps the result within a byte. Adding half the divisor does the rounding: 1 per
// cent gives (255 + 50) / 100 = 3.
std::uint8_t TColorPicker::Channel(int percent) {
    // percent x 2.55 rounded half up, in whole numbers so that 50 gives 128 exactly
    return static_cast<std::uint8_t>((Clamp(percent) * FullChannel + MaxValue / 2) / MaxValue);
}

void TColorPicker::SetColor(int r, int g, int b) {
    const std::array<int, 3> v{r, g, b};
    // Out-of-range input ends at the nearer limit instead of being refused.
    for (int c = 0; c < 3; ++c)
        Dlg.SetScrollPos(ColorPickerControl(Id, Bars[std::size_t(c)]), Clamp(v[std::size_t(c)]));
    Redraw();
}

TPercentColor TColorPicker::GetColor() const {
    auto pos = [this](int part) { return Dlg.ScrollPos(ColorPickerControl(Id, part)); };
    return {pos(Part::RedBar), pos(Part::GreenBar), pos(Part::BlueBar)};
}

void TColorPicker::Reset() {
    SetColor(ResetValue, ResetValue, ResetValue);
    Dlg.Send(TColorChangedMsg{Id});
}

void TColorPicker::BarMoved(int channel) {
    const int now = Dlg.ScrollPos(ColorPickerControl(Id, Bars[std::size_t(channel)]));
    // Shown still holds the position before the move, so this has to be read before Redraw
    // overwrites it.
    const int delta = now - Shown[std::size_t(channel)];
    // Linked bars follow by the same step: red from 40 to 50 takes green from 20 to 30. A bar at
    // 95 stops at 100, so moving red back to 40 leaves that one at 90.
    if (Linked)
        for (int c = 0; c < 3; ++c) {
            if (c == channel) continue;
            int bar = ColorPickerControl(Id, Bars[std::size_t(c)]);
            Dlg.SetScrollPos(bar, Clamp(Dlg.ScrollPos(bar) + delta));
        }
    Redraw();
    Dlg.Post(TColorChangedMsg{Id});
}

void TColorPicker::Redraw() {
    const TPercentColor now = GetColor();
    // Becomes the starting point for the next BarMoved.
    Shown = {now.R, now.G, now.B};
    for (std::size_t c = 0; c < 3; ++c) {
        int field = ColorPickerControl(Id, Values[c]);
        Dlg.SetText(field, std::to_string(Shown[c]));
        Dlg.SetControlColors(field, FieldColors[c], FieldTextColors[c]);
    }
    Dlg.SetControlColors(ColorPickerControl(Id, Part::Swatch),
                         {Channel(now.R), Channel(now.G), Channel(now.B)}, Colors::Black);
}

} // namespace ot
