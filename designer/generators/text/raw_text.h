#pragma once
// The raw outline of a line of text as the font delivers it: one raw glyph per character, each
// with the font's contours and the place along the line where its pen starts.

#include "platform/gui/glyph_outline.h"

#include <string>
#include <vector>

namespace ot {

struct TRawGlyph {
    char32_t Code = 0;
    // Added to every x of the contours: the advance of the characters before, plus this one's A
    // width. A real number, so a long line never wraps round.
    double Offset = 0;
    std::vector<TGlyphContour> Contours;
};

struct TRawText {
    std::string Text; // UTF-8
    std::vector<TRawGlyph> Glyphs;
};

// The characters of the text side by side: each glyph placed after the A width, the pen moving
// on by A + B + C. Text that is not valid UTF-8 is read as Windows-1252.
TRawText ReadRawText(const TGlyphFont& font, std::string_view utf8);

// The code points of the text, or of its Windows-1252 reading when it is no valid UTF-8.
std::u32string CodePoints(std::string_view text);

} // namespace ot
