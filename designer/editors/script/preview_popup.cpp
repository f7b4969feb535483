/*
 * Keeps the last frame handed over and paints it unscaled on silver, or only the silver while it
 * is null.
 */
#include "designer/editors/script/preview_popup.h"

namespace ot {

void TPreviewPopup::ShowFrame(const TImage& frame) {
    Shown = frame;
    RepaintNow();
}

void TPreviewPopup::Paint(TSurface& s) {
    s.Clear(Colors::Silver);
    if (Shown.Null()) return;
    s.DrawImage(Shown, {0, 0, Shown.Width(), Shown.Height()},
                {Margin, Margin, Margin + Shown.Width(), Margin + Shown.Height()});
}

} // namespace ot
