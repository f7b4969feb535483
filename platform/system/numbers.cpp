/*
 * Converts between text and numbers with from_chars and to_chars, which ignore the locale, so the
 * decimal sign is a point everywhere. Two parsers demand that the whole trimmed text is a number;
 * the two "Leading" ones accept whatever follows it. Failure is an empty optional.
 */
#include "platform/system/numbers.h"

#include <charconv>
#include <cmath>

namespace ot {
namespace {

// Line ends are removed at the back only: "\t12 \r\n" becomes "12", while a leading newline stays
// and makes the parse fail.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// What the C library's conversions skip before a number.
std::string_view SkipSpace(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || (s.front() >= '\t' && s.front() <= '\r'))) s.remove_prefix(1);
    return s;
}

} // namespace

std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    // from_chars rejects a leading plus sign, so it is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || !IsRepresentable(value)) return std::nullopt;
    return value;
}

std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "12abc" and "1.5", where parsing stops early.
    if (ec != std::errc{} || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> ParseLeadingInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    text = SkipSpace(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end is not compared here, so "12 mm" gives 12. Empty text needs no test of its own, as
    // from_chars reports an error for it.
    if (ec != std::errc{} || value < min || value > max) return std::nullopt;
    return value;
}

std::optional<double> ParseLeadingFloat(std::string_view text) {
    text = SkipSpace(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Parsing as float rounds to single precision and fails beyond its range, so "1e39" gives no
    // value.
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || !IsRepresentable(value)) return std::nullopt;
    return static_cast<double>(value);
}

std::string FormatDouble(double value) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double:
    // 0.1 gives "0.1".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

std::string FormatFixed(double value, int decimals) {
    char buffer[512];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // 2.5 with 3 decimals gives "2.500". Text too long for the buffer falls back to the shortest
    // form: 1e308 with 250 decimals needs 560 characters and becomes "1e+308".
    return ec == std::errc{} ? std::string(buffer, end) : FormatDouble(value);
}

} // namespace ot
