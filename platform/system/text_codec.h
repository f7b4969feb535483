#pragma once
// Windows-1252, the encoding of every text the files hold; in memory text is UTF-8.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ot {

std::string Cp1252ToUtf8(std::string_view bytes);
// Null when the text is not valid UTF-8 or holds a character Windows-1252 has no byte for.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);
// The number of bytes the text takes in a file, or null as above.
std::optional<std::size_t> Cp1252Length(std::string_view utf8);

} // namespace ot
