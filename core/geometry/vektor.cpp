/*
 * Computes angles between vectors, rotations about points and axes, rounding and the normal of an
 * outline, all as free functions without shared state. The angle functions build on the cosine and
 * sine functions, which divide by the product of both lengths. Where that product is at most 1e-5
 * they answer cosine 0 and sine 1, so such a pair counts as perpendicular. The rotations take the
 * offsets from the centre before they write a coordinate, because each result needs both old
 * values.
 */
#include "core/geometry/vektor.h"

#include <algorithm>

namespace ot {

// Rounding can carry the quotient slightly past 1; Angle clamps it before acos, which would give
// NaN there.
double CosAngle(const TVektor& v, const TVektor& w) {
    double p = v.Length() * w.Length();
    return p > geom::AngleFloor ? Dot(v, w) / p : 0.0;
}

double CosAngle2D(const TVektor2D& v, const TVektor2D& w) {
    double p = v.Length() * w.Length();
    return p > geom::AngleFloor ? std::clamp((v.a * w.a + v.b * w.b) / p, -1.0, 1.0) : 0.0;
}

// Taken from the length of the cross product, so it is never negative and does not tell the sense
// of the turn, unlike SinAngle2D.
double SinAngle(const TVektor& v, const TVektor& w) {
    double p = v.Length() * w.Length();
    return p > geom::AngleFloor ? CrossProduct(v, w).Length() / p : 1.0;
}

double SinAngle2D(const TVektor2D& v, const TVektor2D& w) {
    double p = v.Length() * w.Length();
    return p > geom::AngleFloor ? (v.a * w.b - v.b * w.a) / p : 1.0;
}

double Angle(const TVektor& v, const TVektor& w) { return std::acos(std::clamp(CosAngle(v, w), -1.0, 1.0)); }

// Measured counter-clockwise from v to w, with the sign of the sine choosing the half. For v = (1,
// 0) and w = (0, -1), acos gives pi / 2 and the sine is -1, so the result is 3 pi / 2.
double Angle2D(const TVektor2D& v, const TVektor2D& w) {
    double alpha = std::acos(CosAngle2D(v, w));
    return SinAngle2D(v, w) < 0 ? geom::TwoPi - alpha : alpha;
}

TVektor2D RotateAboutCenter2D(const TVektor2D& point, const TVektor2D& centre, double angle) {
    double s = std::sin(angle), c = std::cos(angle);
    TVektor2D d = point - centre;
    return {centre.a + c * d.a - s * d.b, centre.b + s * d.a + c * d.b};
}

TVektor RotateAboutCenterXY(const TVektor& point, const TVektor& centre, double angle) {
    double s = std::sin(angle), c = std::cos(angle);
    double da = point.a - centre.a, db = point.b - centre.b;
    return {centre.a + c * da - s * db, centre.b + s * da + c * db, point.c};
}

// The point turns from the u axis towards the v axis, so AC and CA turn in opposite senses. The
// centre's u coordinate comes from centreU; of centre itself only the v coordinate is read.
TVektor RotateAboutAxis(const TVektor& point, double angle, int selector, double centreU,
                        const TVektor& centre) {
    double TVektor::*u = nullptr;
    double TVektor::*v = nullptr;
    switch (selector) {
    case static_cast<int>(TRotationPlane::AC):
        u = &TVektor::a;
        v = &TVektor::c;
        break;
    case static_cast<int>(TRotationPlane::CA):
        u = &TVektor::c;
        v = &TVektor::a;
        break;
    case static_cast<int>(TRotationPlane::AB):
        u = &TVektor::a;
        v = &TVektor::b;
        break;
    default:
        return {};
    }
    double s = std::sin(angle), c = std::cos(angle);
    double du = point.*u - centreU, dv = point.*v - centre.*v;
    // Starting from a copy keeps the coordinate along the axis.
    TVektor result = point;
    result.*u = centreU + c * du - s * dv;
    result.*v = centre.*v + s * du + c * dv;
    return result;
}

// Each step works on the offsets that the previous one left in p, so the order of the three blocks
// is part of the result.
TVektor RotateXYZ(const TVektor& point, const TVektor& angles, const TVektor& centre) {
    TVektor p = point;
    if (std::fabs(angles.c) > geom::AngleFloor) {
        double s = std::sin(angles.c), c = std::cos(angles.c);
        double da = p.a - centre.a, db = p.b - centre.b;
        p.a = centre.a + c * da - s * db;
        p.b = centre.b + s * da + c * db;
    }
    if (std::fabs(angles.a) > geom::AngleFloor) {
        double s = std::sin(angles.a), c = std::cos(angles.a);
        double db = p.b - centre.b, dc = p.c - centre.c;
        p.b = centre.b + c * db - s * dc;
        p.c = centre.c + s * db + c * dc;
    }
    if (std::fabs(angles.b) > geom::AngleFloor) {
        double s = std::sin(angles.b), c = std::cos(angles.b);
        double da = p.a - centre.a, dc = p.c - centre.c;
        // The signs differ from the steps above because a positive turn about y carries z towards
        // x: an offset of 1 in z goes to 1 in x at pi / 2.
        p.a = centre.a + c * da + s * dc;
        p.c = centre.c - s * da + c * dc;
    }
    return p;
}

std::int32_t RoundHalfAway(double x) {
    // 2.5 becomes 3, -2.5 becomes -3 and -0.4 becomes 0. The rounded value must fit 32 bits, since
    // the cast is undefined beyond them.
    return static_cast<std::int32_t>(x < 0 ? std::trunc(x - 0.5) : std::trunc(x + 0.5));
}

TVektor OutlineNormal(std::span<const TVektor> outline) {
    TVektor n;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const TVektor& p = outline[i];
        // The modulo joins the last point to the first. The unit square (0,0), (1,0), (1,1), (0,1)
        // in the xy plane sums to c = -2. An empty outline skips the loop and gives the zero
        // vector, as do one or two points.
        const TVektor& q = outline[(i + 1) % outline.size()];
        n.a += (p.c - q.c) * (p.b + q.b);
        n.b += (p.a - q.a) * (p.c + q.c);
        n.c += (p.b - q.b) * (p.a + q.a);
    }
    return n;
}

} // namespace ot
