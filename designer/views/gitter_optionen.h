#pragma once
// TGitterOptionen: the grid of one coordinate window - the coarse spacings and their
// subdivisions in world units of the view plane, the snap and show switches, and the snap cross
// the window last drew. Each window has its own; nothing of it is stored.

#include "core/geometry/vektor.h"
#include "platform/gui/surface.h"

#include <cstdint>

namespace ot {

// Coarse: the spacings; fine: the spacings divided into subdivisions + 1 steps.
enum class TGridKind { Coarse = 1, Fine = 2 };

struct TGitterOptionen {
    static constexpr std::int16_t DefaultSpacing = 10;
    static constexpr std::int16_t DefaultSubdivisions = 2;

    std::int16_t SpacingH = DefaultSpacing, SpacingV = DefaultSpacing;
    std::int16_t SubdivisionsH = DefaultSubdivisions, SubdivisionsV = DefaultSubdivisions;
    TPoint Cross;            // client position of the snap cross last drawn
    bool CrossDrawn = false; // the snap cross is on the screen
    bool Snap = false;       // "Gitter aktiv": mouse positions snap to the fine grid
    bool Show = true;        // "Gitter anzeigen": coarse points drawn as dots while Snap is on too

    // The grid steps along u and v.
    TVektor2D Steps(TGridKind kind) const;
    // Each coordinate to the nearest multiple of its step; an exact half rounds down.
    TVektor2D SnapPoint(const TVektor2D& p, TGridKind kind) const;
    bool DotsShown() const { return Snap && Show; }
};

} // namespace ot
