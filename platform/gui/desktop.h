#pragma once
// What the programs ask of the desktop: the cursor over everything, the display's colours,
// the screen size.

#include "platform/gui/window.h"

#include <optional>

namespace ot {

// The cursor shown over every window of the program; null = each window's own. Returns the
// one it replaces.
std::optional<TCursorShape> SetOverrideCursor(std::optional<TCursorShape> shape);
std::optional<TCursorShape> OverrideCursor();

struct TDisplayInfo {
    int BitsPerPixel = 24;
    bool HasPalette = false; // true-colour displays have none
    int PaletteSize = 0;
    int ReservedColors = 0;
    int Width = 0, Height = 0;
};
TDisplayInfo DisplayCapabilities();

// The desktop's short warning sound (the end of a long operation).
void Beep();

} // namespace ot
