/*
 * Reads and writes length-prefixed text, converting UTF-8 to Windows-1252 on the way out and
 * reporting bad lengths through the stream's failed state.
 */
#include "core/base/counted_string.h"

#include "platform/system/text_codec.h"

namespace ot {

std::optional<std::string> ReadCountedString(TBinaryReader& in) {
    std::uint16_t length = 0;
    in >> length;
    if (!in) return std::nullopt;
    // Checked before the text is read, since 16 bits can announce up to 65535 bytes.
    if (length > MaxCountedStringBytes) {
        in.Fail();
        return std::nullopt;
    }
    std::string text = in.ReadText(length);
    if (!in) return std::nullopt;
    return text;
}

void WriteCountedString(TBinaryWriter& out, std::string_view utf8) {
    auto encoded = Utf8ToCp1252(utf8);
    // The limit counts encoded bytes: 200 umlauts take 400 bytes in UTF-8 but 200 here, and fit.
    if (!encoded || encoded->size() > MaxCountedStringBytes) {
        out.Fail();
        return;
    }
    out << static_cast<std::uint16_t>(encoded->size());
    out.WriteBytes(*encoded);
}

std::string ReadShortName(TBinaryReader& in) {
    std::uint8_t length = 0;
    in >> length;
    // One byte cannot exceed 255, so no limit check is needed.
    return in.ReadText(length);
}

void WriteShortName(TBinaryWriter& out, std::string_view utf8) {
    auto encoded = Utf8ToCp1252(utf8);
    if (!encoded || encoded->size() > MaxCountedStringBytes) {
        out.Fail();
        return;
    }
    out << static_cast<std::uint8_t>(encoded->size());
    out.WriteBytes(*encoded);
}

} // namespace ot
