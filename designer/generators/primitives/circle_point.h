#pragma once
// The point convention of the generated bodies: circles lie parallel to the x-z plane, angle 0
// on +z, growing angles turning towards +x.

#include "core/geometry/vektor.h"

#include <cmath>

namespace ot {

// The point at angle phi (radians) on the circle of radius rho at height y.
inline TVektor CirclePoint(double rho, double phi, double y) {
    return {rho * std::sin(phi), y, rho * std::cos(phi)};
}

// The point at angle phi on the ellipse of semi-axes rx (along x) and rz (along z) at height y.
inline TVektor EllipsePoint(double rx, double rz, double phi, double y) {
    return {rx * std::sin(phi), y, rz * std::cos(phi)};
}

} // namespace ot
