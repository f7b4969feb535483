#pragma once
// Numbers in text (settings, dialogs, DXF) with a decimal point under every locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ot {

// The whole text (blanks around it allowed) as a finite double; null for anything else,
// NaN, infinity and values that overflow a double.
std::optional<double> ParseDouble(std::string_view text);
// The whole text as an integer within [min, max]; null otherwise.
std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min = INT64_MIN,
                                         std::int64_t max = INT64_MAX);
// The shortest text that reads back as the same double.
std::string FormatDouble(double value);
// Fixed notation with the given number of decimals.
std::string FormatFixed(double value, int decimals);

} // namespace ot
