#pragma once
// Numbers in text (settings, dialogs, DXF) with a decimal point under every locale.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ot {

// The one range of every number a scene holds, reads or produces: coordinates, axes, colours,
// factors and angles are finite and at most this in magnitude. Single precision, in which the
// render keeps its search structures, holds every whole unit up to 2^24 (about 1.7e7), and its
// sums and products of such values stay far from overflow; at the views' largest zoom (50 pixels
// per unit) the span between two extreme points (2e7 units) is 1e9 pixels, inside a 32-bit
// screen coordinate. Files, dialogs, the DXF import, the transforms and the frame steps refuse
// any other value, and the render leaves out what lies beyond; tiny and denormal values are
// representable.
inline constexpr double RepresentableLimit = 1e7;
// False for NaN, infinity and values beyond the limit.
inline bool IsRepresentable(double v) { return std::fabs(v) <= RepresentableLimit; }

// The whole text (blanks around it allowed) as a representable double; null for anything
// else, NaN, infinity and values beyond the representable range.
std::optional<double> ParseDouble(std::string_view text);
// The whole text as an integer within [min, max]; null otherwise.
std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min = INT64_MIN,
                                         std::int64_t max = INT64_MAX);
// The leading number of a text as the C library's "%d" conversion takes it: blanks, a sign and
// digits, whatever follows ignored; null when no digit comes or the value lies outside [min, max].
std::optional<std::int64_t> ParseLeadingInteger(std::string_view text, std::int64_t min = INT64_MIN,
                                                std::int64_t max = INT64_MAX);
// The leading number as "%f" takes it into a single-precision value, widened; null when nothing
// converts or the value is not representable.
std::optional<double> ParseLeadingFloat(std::string_view text);
// The shortest text that reads back as the same double.
std::string FormatDouble(double value);
// Fixed notation with the given number of decimals.
std::string FormatFixed(double value, int decimals);

} // namespace ot
