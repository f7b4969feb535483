/*
 * Runs a tool's Draw under a clip rectangle, then reopens the whole surface.
 */
#include "designer/views/interaction.h"

namespace ot {

void TInteraction::PaintRegion(TSurface& surface, TRect update) {
    surface.SetClip(update);
    Draw(surface);
    surface.SetClip({0, 0, surface.Width(), surface.Height()});
}

} // namespace ot
