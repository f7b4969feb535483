/*
 * Turns numbers into labelled text; the value, point and degree forms all get their digits from
 * SignedHintNumber, so sign and padding agree.
 */
#include "designer/views/tool_hints.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ot {
namespace {

constexpr double Rounding = 0.5;
constexpr int Digits = 4;

} // namespace

std::string SignedHintNumber(double value) {
    double v = std::trunc(value + Rounding);
    // NaN must become 0 here: clamp would let it through to the int cast, which is undefined for
    // it.
    if (!std::isfinite(v)) v = 0;
    const int n = static_cast<int>(std::clamp<double>(v, INT16_MIN, INT16_MAX));
    std::string digits = std::to_string(n < 0 ? -n : n);
    // Pads to a minimum width without cutting longer numbers: 7.6 gives +0008, while 40000 is
    // clamped and gives +32767.
    if (digits.size() < Digits) digits.insert(0, Digits - digits.size(), '0');
    return (n < 0 ? "-" : "+") + digits;
}

std::string HintValue(std::string_view label, double value) {
    return std::string(label) + ": " + SignedHintNumber(value);
}

std::string HintPoint(std::string_view label, const TVektor& p) {
    return std::string(label) + ": " + SignedHintNumber(p.a) + " : " + SignedHintNumber(p.b) + " : " +
           SignedHintNumber(p.c);
}

std::string HintDegrees(std::string_view label, double degrees) {
    return HintValue(label, degrees) + " Grad";
}

} // namespace ot
