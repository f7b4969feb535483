/*
 * Converts text between Windows-1252 bytes and UTF-8. Both directions go through code points and
 * share HighTable for the bytes 0x80 to 0x9F; the other bytes equal their code points. Decoding
 * accepts every byte, while encoding gives up at the first character it cannot store.
 */
#include "platform/system/text_codec.h"

#include <array>
#include <cstdint>

namespace ot {
namespace {

// Code points of the bytes 0x80..0x9F; the five unassigned bytes map to the C1 controls of the
// same value so that every byte survives a round trip.
constexpr std::array<char32_t, 32> HighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough, as no code point passed here exceeds 0x2122. 0xE9 takes the middle
// branch and becomes C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Code points 0x80 to 0x9F must go through the table: 0x81 is found there and keeps its value,
// while 0x80 is absent and gives null.
std::optional<std::uint8_t> EncodeCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<std::uint8_t>(cp);
    for (std::size_t i = 0; i < HighTable.size(); ++i)
        if (HighTable[i] == cp) return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        auto b = static_cast<std::uint8_t>(ch);
        if (b < 0x80)
            out += ch;
        else if (b < 0xA0)
            AppendUtf8(out, HighTable[b - 0x80]);
        else
            AppendUtf8(out, b);
    }
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto b = static_cast<std::uint8_t>(utf8[i]);
        char32_t cp = 0;
        std::size_t len = 0;
        if (b < 0x80) {
            cp = b;
            len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            len = 4;
        } else {
            return std::nullopt;
        }
        // A sequence cut off by the end of the text is refused here, before the loop below reads
        // its bytes.
        if (i + len > utf8.size()) return std::nullopt;
        for (std::size_t k = 1; k < len; ++k) {
            auto c = static_cast<std::uint8_t>(utf8[i + k]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, 0x82 and then 0x20AC,
            // which the table turns into the byte 0x80.
            cp = (cp << 6) | (c & 0x3F);
        }
        auto byte = EncodeCodePoint(cp);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
        i += len;
    }
    return out;
}

// Encodes the whole text to measure it, so its answer cannot differ from what Utf8ToCp1252
// produces.
std::optional<std::size_t> Cp1252Length(std::string_view utf8) {
    auto encoded = Utf8ToCp1252(utf8);
    if (!encoded) return std::nullopt;
    return encoded->size();
}

} // namespace ot
