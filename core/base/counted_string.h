#pragma once
// Counted strings of the files: a 16-bit (or, for names, 8-bit) length, then that many
// Windows-1252 characters without terminator, at most 255.

#include "platform/system/binary_io.h"

#include <optional>
#include <string>
#include <string_view>

namespace ot {

inline constexpr std::size_t MaxCountedStringBytes = 255;

// Null (and the reader failed) on a short read or a length above 255; length 0 is "".
std::optional<std::string> ReadCountedString(TBinaryReader& in);
// Fails the writer when the text takes more than 255 bytes or has no Windows-1252 form.
void WriteCountedString(TBinaryWriter& out, std::string_view utf8);

// Names behind a one-byte length (body records, libraries, scripts); on a short read the reader fails.
std::string ReadShortName(TBinaryReader& in);
// Fails the writer for a name longer than 255 bytes or without a Windows-1252 form.
void WriteShortName(TBinaryWriter& out, std::string_view utf8);

} // namespace ot
