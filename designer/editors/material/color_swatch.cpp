/*
 * Clamps each channel to 0..1 and scales it to a byte for display, while the swatch remembers the
 * colour as given.
 */
#include "designer/editors/material/color_swatch.h"

#include <algorithm>
#include <cstdint>

namespace ot {
namespace {

constexpr double FullChannel = 255.0;

// The cast cuts off the fraction: 0.5 gives 127.5 and so 127, while 1.7 is clamped to 1.0 and
// gives 255.
std::uint8_t Channel(double c) { return static_cast<std::uint8_t>(std::clamp(c, 0.0, 1.0) * FullChannel); }

} // namespace

TColor TColorSwatch::ScreenColor(const TVektor& rgb) {
    return {Channel(rgb.a), Channel(rgb.b), Channel(rgb.c)};
}

void TColorSwatch::SetColor(const TVektor& rgb) {
    Rgb = rgb;
    Dlg->SetControlColors(Id, ScreenColor(rgb), Colors::Black);
}

} // namespace ot
