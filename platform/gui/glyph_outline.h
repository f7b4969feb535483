#pragma once
// The outlines of a system font's glyphs as its designer drew them: unhinted, in device units
// (pixels at the font's height), x to the right along the line of text and y up from the base
// line, every filled area wound clockwise and every hole counter-clockwise whatever the flavour
// of the font file. A face the system lacks is replaced by the nearest one it has.

#include "platform/gui/surface.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ot {

// A font as the user chooses it.
struct TFontRequest {
    // Positive: the cell height (ascent plus descent) in pixels; negative: the em height.
    int Height = 60;
    // The average character width in pixels; 0 keeps the face's own proportions.
    int Width = 0;
    // 100 (thin) .. 400 (regular) .. 700 (bold) .. 900 (black).
    int Weight = 400;
    bool Italic = false;
    std::string Face = "Arial"; // UTF-8
};

struct TFontPoint {
    double X = 0, Y = 0;
    bool operator==(const TFontPoint&) const = default;
};

enum class TGlyphCurveType : std::int16_t { Line = 1, QuadraticSpline = 2 };

// A run of a contour, continuing from where the previous run ended. Line: straight pieces to
// each point in turn. Quadratic spline: the points are control points with an on-curve point
// implied midway between each two of them, and the last point lies on the curve.
struct TGlyphCurve {
    TGlyphCurveType Type = TGlyphCurveType::Line;
    std::vector<TFontPoint> Points;
};

// A closed contour: its start point and the runs that lead back to it.
struct TGlyphContour {
    TFontPoint Start;
    std::vector<TGlyphCurve> Curves;
};

struct TGlyphShape {
    std::vector<TGlyphContour> Contours;
    // The glyph's widths: A before its black part, B the black part, C after it; the pen moves
    // on by A + B + C.
    double A = 0, B = 0, C = 0;
};

class TGlyphFont {
public:
    // A height of 0 is taken as the default height of TFontRequest.
    explicit TGlyphFont(const TFontRequest& wanted);
    ~TGlyphFont();
    TGlyphFont(const TGlyphFont&) = delete;
    TGlyphFont& operator=(const TGlyphFont&) = delete;

    // The face whose outlines this font delivers.
    std::string FaceName() const;
    // The outline of a character (a Unicode code point). A character without outline (a blank,
    // or one the face lacks) has no contours but its widths.
    TGlyphShape Glyph(char32_t character) const;

private:
    struct Impl;
    std::unique_ptr<Impl> P;
};

// The text drawn in the font: its width and the font's line height in pixels.
TPoint FontTextExtent(const TFontRequest& wanted, std::string_view utf8);
// Draws the text in the font and colour with the top of its line at p, over what is there.
void DrawFontText(TSurface& surface, TPoint p, const TFontRequest& wanted, std::string_view utf8,
                  TColor color);

} // namespace ot
