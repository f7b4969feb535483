/*
 * Turns a string into positioned glyph contours: CodePoints decodes the whole text in one of two
 * encodings, then ReadRawText walks the characters and sums their widths.
 */
#include "designer/generators/text/raw_text.h"

#include "platform/system/text_codec.h"

#include <optional>

namespace ot {
namespace {

// The code points of valid UTF-8, or nothing.
std::optional<std::u32string> DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // The last continuation byte sits at i + extra and has to lie within the string, so a
        // sequence cut off at the end is refused.
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size())) return std::nullopt;
        // The mask keeps the lead byte's payload: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto t = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((t & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (t & 0x3F);
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

} // namespace

std::u32string CodePoints(std::string_view text) {
    if (auto decoded = DecodeUtf8(text)) return *decoded;
    return *DecodeUtf8(Cp1252ToUtf8(text));
}

TRawText ReadRawText(const TGlyphFont& font, std::string_view utf8) {
    TRawText raw{std::string(utf8), {}};
    double advance = 0;
    for (char32_t c : CodePoints(utf8)) {
        TGlyphShape shape = font.Glyph(c);
        // Two equal glyphs with A 1, B 6 and C 2 get the offsets 1 and 10.
        advance += shape.A;
        raw.Glyphs.push_back({c, advance, std::move(shape.Contours)});
        advance += shape.B + shape.C;
    }
    return raw;
}

} // namespace ot
