#pragma once
// How the views' mouse tools write the values they change into the status line.

#include "core/geometry/vektor.h"

#include <string>
#include <string_view>

namespace ot {

// A whole number with its sign and at least four digits ("+0100", "-0001"): the value plus one
// half, cut towards zero, within the 16-bit range.
std::string SignedHintNumber(double value);
// "label: +0100"
std::string HintValue(std::string_view label, double value);
// "label: +0010 : -0001 : +0100"
std::string HintPoint(std::string_view label, const TVektor& p);
// "label: +0045 Grad"
std::string HintDegrees(std::string_view label, double degrees);

} // namespace ot
