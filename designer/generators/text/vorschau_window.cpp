/*
 * Paints the preview afresh from its source at each call and keeps no copy of font or text, so the
 * source has to outlive the window.
 */
#include "designer/generators/text/vorschau_window.h"

#include "platform/gui/glyph_outline.h"

namespace ot {
namespace {

constexpr TColor Background{255, 255, 255}, Ink{0, 0, 0};

} // namespace

TVorschauWindow::TVorschauWindow(TWindow* dialog, const TSource& source)
    : TWindow(dialog, "TVorschauWindow", TWindowStyle::Child), Source(source) {}

void TVorschauWindow::Paint(TSurface& surface) {
    surface.Clear(Background);
    const TFontRequest* font = Source.PreviewFont();
    if (!font) return;
    const std::string text = Source.PreviewText();
    const TPoint extent = FontTextExtent(*font, text);
    // An extent of 40 in a height of 100 starts at 30; taller text starts above the window and
    // loses both edges.
    DrawFontText(surface, {0, (surface.Height() - extent.Y) / 2}, *font, text, Ink);
}

} // namespace ot
