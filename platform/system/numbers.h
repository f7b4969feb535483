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
// The leading number of a text as the C library's "%d" conversion takes it: blanks, a sign and
// digits, whatever follows ignored; null when no digit comes or the value lies outside [min, max].
std::optional<std::int64_t> ParseLeadingInteger(std::string_view text, std::int64_t min = INT64_MIN,
                                                std::int64_t max = INT64_MAX);
// The leading number as "%f" takes it into a single-precision value, widened; null when nothing
// converts or the value is not a finite single-precision number.
std::optional<double> ParseLeadingFloat(std::string_view text);
// The shortest text that reads back as the same double.
std::string FormatDouble(double value);
// Fixed notation with the given number of decimals.
std::string FormatFixed(double value, int decimals);

} // namespace ot
