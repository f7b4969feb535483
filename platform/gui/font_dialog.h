#pragma once
// The platform's font dialog, in German: the scalable faces of the system with their styles
// and sizes. Sizes are shown in points of a screen of 96 pixels per inch.

#include "platform/gui/glyph_outline.h"

#include <optional>
#include <string>

namespace ot {

class TWindow;

inline constexpr std::string_view FontDialogTitle = "Schriftart";

// The chosen font, its height negative (the em height in pixels), or null when the user cancelled.
std::optional<TFontRequest> RunFontDialog(TWindow* owner, const TFontRequest& initial);

} // namespace ot
