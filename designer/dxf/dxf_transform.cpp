/*
 * Builds affine maps and composes them, each a 3x3 linear part followed by an offset. The
 * factories start from the identity and replace just the part they need, and the product folds two
 * maps into one, so that a point goes through a whole chain in a single Apply.
 */
#include "designer/dxf/dxf_transform.h"

#include <cmath>

namespace ot {

TDxfTransform TDxfTransform::Translation(const TVektor& d) {
    TDxfTransform t;
    t.Offset = d;
    return t;
}

TDxfTransform TDxfTransform::Scaling(const TVektor& s) {
    TDxfTransform t;
    t.Linear = {{{s.a, 0, 0}, {0, s.b, 0}, {0, 0, s.c}}};
    return t;
}

TDxfTransform TDxfTransform::RotationZ(double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    TDxfTransform t;
    t.Linear = {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
    return t;
}

TDxfTransform TDxfTransform::Axes(const TVektor& x, const TVektor& y, const TVektor& z) {
    TDxfTransform t;
    t.Linear = {{{x.a, y.a, z.a}, {x.b, y.b, z.b}, {x.c, y.c, z.c}}};
    return t;
}

TVektor TDxfTransform::Apply(const TVektor& p) const {
    const auto& m = Linear;
    return {m[0][0] * p.a + m[0][1] * p.b + m[0][2] * p.c + Offset.a,
            m[1][0] * p.a + m[1][1] * p.b + m[1][2] * p.c + Offset.b,
            m[2][0] * p.a + m[2][1] * p.b + m[2][2] * p.c + Offset.c};
}

// The order matters: Translation(10, 0, 0) * Scaling(2, 2, 2) takes (1, 0, 0) to (12, 0, 0), the
// reverse product takes it to (22, 0, 0).
TDxfTransform TDxfTransform::operator*(const TDxfTransform& right) const {
    TDxfTransform t;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double sum = 0;
            for (int k = 0; k < 3; ++k) sum += Linear[i][k] * right.Linear[k][j];
            t.Linear[i][j] = sum;
        }
    // The right map's offset goes through this one's linear part.
    const TVektor moved = Apply(right.Offset);
    // Apply has already added this map's own offset, so it must not be added again.
    t.Offset = moved;
    return t;
}

// The offset plays no part. Scaling(-1, 1, 1) gives -1, and zero means that the map flattens
// space.
double TDxfTransform::Determinant() const {
    const auto& m = Linear;
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

} // namespace ot
