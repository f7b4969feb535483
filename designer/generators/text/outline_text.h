#pragma once
// The flattened outline of a line of text: per glyph its closed polygons of real points, in the
// font's device units, x along the line and y up from the base line.

#include "core/geometry/vektor.h"

#include <string>
#include <vector>

namespace ot {

// A closed polygon; its last point joins its first.
struct TOutlineContour {
    std::vector<TVektor2D> Points;
};

struct TGlyphOutline {
    char32_t Code = 0;
    std::vector<TOutlineContour> Contours;
};

struct TOutlineText {
    std::string Text; // UTF-8
    std::vector<TGlyphOutline> Glyphs;
};

} // namespace ot
