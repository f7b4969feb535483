#pragma once
// TDxfTransform: an affine map of space, as the entities' own coordinate systems and the
// inserts of blocks place geometry; nested inserts compose theirs by multiplication.

#include "core/geometry/vektor.h"

#include <array>

namespace ot {

class TDxfTransform {
public:
    // The identity.
    TDxfTransform() = default;

    static TDxfTransform Translation(const TVektor& d);
    static TDxfTransform Scaling(const TVektor& s);
    // About the z axis, counter-clockwise by the angle in radians.
    static TDxfTransform RotationZ(double angle);
    // The columns are the images of the x, y and z axes.
    static TDxfTransform Axes(const TVektor& x, const TVektor& y, const TVektor& z);

    TVektor Apply(const TVektor& p) const;
    // First the right-hand map, then this one.
    TDxfTransform operator*(const TDxfTransform& right) const;
    // Negative for a map that mirrors, which turns the winding of a triangle.
    double Determinant() const;

private:
    // Rows of the linear part, then the translation.
    std::array<std::array<double, 3>, 3> Linear{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    TVektor Offset;
};

} // namespace ot
