#pragma once
// TVektor and TVektor2D, the segment and the line, and the free vector functions that the
// whole system computes with. Angles are radians; rotations follow the right-hand rule.

#include "platform/system/numbers.h"

#include <cmath>
#include <cstdint>
#include <span>

namespace ot {

namespace geom {
inline constexpr double LengthFloor = 1e-37;
inline constexpr double AngleFloor = 1e-5;
inline constexpr double TwoPi = 6.283185307179586;
inline constexpr double Pi = 3.141592653589793;
} // namespace geom

struct TVektor {
    double a = 0, b = 0, c = 0;

    constexpr TVektor() = default;
    constexpr TVektor(double x, double y, double z) : a(x), b(y), c(z) {}

    bool operator==(const TVektor& o) const = default;

    double SquaredLength() const { return a * a + b * b + c * c; }
    double Length() const {
        double s = SquaredLength();
        return s > geom::LengthFloor ? std::sqrt(s) : 0.0;
    }
    void Normalize() {
        double l = Length();
        if (std::fabs(l) > geom::LengthFloor) {
            a /= l;
            b /= l;
            c /= l;
        } else {
            *this = TVektor(1, 0, 0);
        }
    }
    TVektor Normalized() const {
        TVektor v = *this;
        v.Normalize();
        return v;
    }
    bool IsFinite() const { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }
    // Every component inside the range that scenes may hold (RepresentableLimit).
    bool IsRepresentable() const {
        return ot::IsRepresentable(a) && ot::IsRepresentable(b) && ot::IsRepresentable(c);
    }

    TVektor& operator+=(const TVektor& o) { return a += o.a, b += o.b, c += o.c, *this; }
    TVektor& operator-=(const TVektor& o) { return a -= o.a, b -= o.b, c -= o.c, *this; }
    TVektor& operator*=(double s) { return a *= s, b *= s, c *= s, *this; }
    TVektor& operator/=(double s) { return a /= s, b /= s, c /= s, *this; }
};

inline TVektor operator+(TVektor v, const TVektor& w) { return v += w; }
inline TVektor operator-(TVektor v, const TVektor& w) { return v -= w; }
inline TVektor operator-(const TVektor& v) { return {-v.a, -v.b, -v.c}; }
inline TVektor operator*(TVektor v, double s) { return v *= s; }
inline TVektor operator*(double s, TVektor v) { return v *= s; }
inline TVektor operator/(TVektor v, double s) { return v /= s; }
inline double Dot(const TVektor& v, const TVektor& w) { return v.a * w.a + v.b * w.b + v.c * w.c; }
// Component-wise product (colours).
inline TVektor Mul(const TVektor& v, const TVektor& w) { return {v.a * w.a, v.b * w.b, v.c * w.c}; }

struct TVektor2D {
    double a = 0, b = 0;

    constexpr TVektor2D() = default;
    constexpr TVektor2D(double x, double y) : a(x), b(y) {}
    constexpr TVektor2D(std::int16_t x, std::int16_t y) : a(x), b(y) {}

    bool operator==(const TVektor2D& o) const = default;

    double SquaredLength() const { return a * a + b * b; }
    double Length() const {
        double s = SquaredLength();
        return s > geom::LengthFloor ? std::sqrt(s) : 0.0;
    }
    void Normalize() {
        double l = Length();
        if (std::fabs(l) > geom::LengthFloor) {
            a /= l;
            b /= l;
        } else {
            *this = TVektor2D(1.0, 0.0);
        }
    }
};

inline TVektor2D operator+(const TVektor2D& v, const TVektor2D& w) { return {v.a + w.a, v.b + w.b}; }
inline TVektor2D operator-(const TVektor2D& v, const TVektor2D& w) { return {v.a - w.a, v.b - w.b}; }
inline TVektor2D operator*(const TVektor2D& v, double s) { return {v.a * s, v.b * s}; }

struct TStrecke {
    TVektor Start, End;
    TStrecke() = default;
    TStrecke(const TVektor& s, const TVektor& e) : Start(s), End(e) {}
};

struct TGerade {
    TVektor Point;
    TVektor Direction{1, 0, 0};
    TGerade() = default;
    TGerade(const TVektor& p, const TVektor& d) : Point(p), Direction(d) {}
};

inline TVektor CrossProduct(const TVektor& v, const TVektor& w) {
    return {v.b * w.c - v.c * w.b, v.c * w.a - v.a * w.c, v.a * w.b - v.b * w.a};
}

double CosAngle(const TVektor& v, const TVektor& w);
double CosAngle2D(const TVektor2D& v, const TVektor2D& w);
double SinAngle(const TVektor& v, const TVektor& w);
double SinAngle2D(const TVektor2D& v, const TVektor2D& w);
double Angle(const TVektor& v, const TVektor& w);
double Angle2D(const TVektor2D& v, const TVektor2D& w);

TVektor2D RotateAboutCenter2D(const TVektor2D& point, const TVektor2D& centre, double angle);
TVektor RotateAboutCenterXY(const TVektor& point, const TVektor& centre, double angle);

// Which coordinates a rotation about an axis parallel to a coordinate axis moves.
enum class TRotationPlane : std::int16_t { AC = 1, CA = 2, AB = 3 };
// The selector is one of TRotationPlane's values; any other gives (0, 0, 0).
TVektor RotateAboutAxis(const TVektor& point, double angle, int selector, double centreU,
                        const TVektor& centre);
// About z by angles.c, then x by angles.a, then y by angles.b; steps of at most 1e-5 are skipped.
TVektor RotateXYZ(const TVektor& point, const TVektor& angles, const TVektor& centre);

std::int32_t RoundHalfAway(double x);

// The sum over the edges of a closed outline (the last point joins the first) that is twice its
// area times the unit normal of the side from which the outline is seen running clockwise.
TVektor OutlineNormal(std::span<const TVektor> outline);

} // namespace ot
