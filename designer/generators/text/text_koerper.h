#pragma once
// TTextKoerper: the mesh body of a line of text. The filled letter shapes are the front faces at
// z = 0, a copy moved by the extrusion vector with the opposite winding the back faces, and
// every outline edge a strip of two side triangles. Holes ("A", "O", "B") are bridged into the
// contour around them before the polygons are triangulated.

#include "core/mesh/netz_koerper.h"
#include "designer/generators/text/outline_text.h"

#include <string_view>

namespace ot {

// Hears what the text body is building, one step after the other.
class TTextProgress {
public:
    virtual ~TTextProgress() = default;
    virtual void Show(std::string_view text) = 0;
};

class TTextKoerper : public TNetzKoerper {
public:
    // The nets in list order: front, side, back. Whichever way the extrusion points, every face
    // looks away from the material.
    TTextKoerper(const TOutlineText& outline, const TVektor& extrusion, TTextProgress* progress = nullptr);
};

// Whether a contour outlines a filled area (clockwise, or of no area) rather than a hole.
bool IsOuterContour(const TOutlineContour& contour);

} // namespace ot
