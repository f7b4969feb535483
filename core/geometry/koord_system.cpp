/*
 * Converts points between a frame and the world, and turns and stores frames. Conversions work on
 * normalised copies of the axes, so an axis's length never scales a coordinate. Handedness is
 * worked out from the axes themselves, not from the class, because a frame of either class can be
 * assigned any axes.
 */
#include "core/geometry/koord_system.h"

namespace ot {
namespace {

// A length within 1e-5 of one is left untouched, so nearly unit axes keep their exact values.
TVektor NormalizeIfOff(TVektor v) {
    if (std::fabs(1.0 - v.Length()) > TKoordSystem::AxisTolerance) v.Normalize();
    return v;
}

// Keeps the divisor in WorldToLocal away from zero while preserving its sign; zero itself becomes
// the positive floor.
double ClampDet(double det) {
    if (det >= 0 && det < TKoordSystem::DetFloor) return TKoordSystem::DetFloor;
    if (det < 0 && det > -TKoordSystem::DetFloor) return -TKoordSystem::DetFloor;
    return det;
}

// The tolerance is absolute and applies to each component, for the origin as well as for the axes.
bool Near(double a, double b) { return std::fabs(a - b) <= TKoordSystem::AxisTolerance; }
bool Near(const TVektor& a, const TVektor& b) { return Near(a.a, b.a) && Near(a.b, b.b) && Near(a.c, b.c); }

} // namespace

TKoordSystem::TKoordSystem(const TVektor& origin, const TVektor& x, const TVektor& y, const TVektor& z)
    : Origin(origin), X(NormalizeIfOff(x)), Y(NormalizeIfOff(y)), Z(NormalizeIfOff(z)) {}

void TKoordSystem::Reset() {
    Origin = {0, 0, 0};
    X = {1, 0, 0};
    Y = {0, 1, 0};
    Z = {0, 0, 1};
}

void TRechtsKoordSystem::Reset() { TKoordSystem::Reset(); }

// The reversed Z makes X·(Y×Z) equal to -1.
void TLinksKoordSystem::Reset() {
    TKoordSystem::Reset();
    Z = {0, 0, -1};
}

bool TKoordSystem::IsEqual(const TKoordSystem& o) const {
    return Near(Origin, o.Origin) && Near(X, o.X) && Near(Y, o.Y) && Near(Z, o.Z);
}

TVektor TKoordSystem::WorldToLocal(double x, double y, double z) const {
    TVektor cx = X.Normalized(), cy = Y.Normalized(), cz = Z.Normalized();
    TVektor d = TVektor(x, y, z) - Origin;
    bool left = Dot(cx, CrossProduct(cy, cz)) < 0;
    // A left-handed frame is solved with Z reversed, and the third coordinate is negated at the
    // end. In the default left frame, world (1, 2, 3) first gives c = 3 and then (1, 2, -3).
    if (left) cz = -cz;
    // Columns x = cx, y = cy, z = cz; components 1, 2, 3 are a, b, c.
    double x1 = cx.a, x2 = cx.b, x3 = cx.c;
    double y1 = cy.a, y2 = cy.b, y3 = cy.c;
    double z1 = cz.a, z2 = cz.b, z3 = cz.c;
    double det = x1 * y2 * z3 + y1 * z2 * x3 + z1 * x2 * y3 - x3 * y2 * z1 - y3 * z2 * x1 - z3 * x2 * y1;
    det = ClampDet(det);
    // The rows of the inverse matrix, each a cross product of two axes over the determinant, so
    // axes that are not perpendicular convert correctly too.
    TVektor r1((y2 * z3 - y3 * z2) / det, (z1 * y3 - y1 * z3) / det, (y1 * z2 - y2 * z1) / det);
    TVektor r2((x3 * z2 - x2 * z3) / det, (x1 * z3 - x3 * z1) / det, (z1 * x2 - x1 * z2) / det);
    TVektor r3((x2 * y3 - x3 * y2) / det, (x3 * y1 - x1 * y3) / det, (x1 * y2 - x2 * y1) / det);
    TVektor local(Dot(r1, d), Dot(r2, d), Dot(r3, d));
    if (left) local.c = -local.c;
    return local;
}

TVektor TKoordSystem::LocalToWorld(double a, double b, double c) const {
    // The local coordinates of WorldToLocal satisfy d = a·X̂ + b·Ŷ + c·Ẑ for either handedness,
    // so the inverse is the same sum for both.
    return Origin + a * X.Normalized() + b * Y.Normalized() + c * Z.Normalized();
}

// An axis is a direction, so its tip is rotated and the rotated origin subtracted, which cancels
// the shift caused by the centre. Origin is replaced last because the three axis lines need the
// old one.
void TKoordSystem::RotateAbout(const TVektor& angles, const TVektor& centre) {
    TVektor o = RotateXYZ(Origin, angles, centre);
    X = RotateXYZ(Origin + X, angles, centre) - o;
    Y = RotateXYZ(Origin + Y, angles, centre) - o;
    Z = RotateXYZ(Origin + Z, angles, centre) - o;
    Origin = o;
}

void TKoordSystem::RotateAxes(const TVektor& angles) {
    X = RotateXYZ(X, angles, {});
    Y = RotateXYZ(Y, angles, {});
    Z = RotateXYZ(Z, angles, {});
}

// Rotates the unit axes in local coordinates, then expresses the results in the old axes. For a
// left-handed frame both the third local vector and nz are reversed; with zero angles the two
// signs cancel and Z keeps its direction.
void TKoordSystem::RotateInOwnAxes(double ax, double ay, double az) {
    bool right = Handedness() > 0;
    double s = right ? 1.0 : -1.0;
    // The axis lengths are put back at the end, since the work in between is on unit vectors.
    double lx = X.Length(), ly = Y.Length(), lz = Z.Length();
    TVektor angles(ax, ay, az);
    TVektor r1 = RotateXYZ({1, 0, 0}, angles, {});
    TVektor r2 = RotateXYZ({0, 1, 0}, angles, {});
    TVektor r3 = RotateXYZ({0, 0, s}, angles, {});
    TVektor nx = X.Normalized(), ny = Y.Normalized(), nz = Z.Normalized();
    if (!right) nz = -nz;
    X = r1.a * nx + r1.b * ny + r1.c * nz;
    Y = r2.a * nx + r2.b * ny + r2.c * nz;
    Z = r3.a * nx + r3.b * ny + r3.c * nz;
    X.Normalize();
    Y.Normalize();
    Z.Normalize();
    // Axes orthogonal up to rounding pass; a larger dot product of either sign means drift,
    // which the cross products remove.
    constexpr double OrthogonalityTolerance = 1e-9;
    auto orthogonal = [&] {
        return std::fabs(Dot(X, Y)) <= OrthogonalityTolerance &&
               std::fabs(Dot(X, Z)) <= OrthogonalityTolerance &&
               std::fabs(Dot(Y, Z)) <= OrthogonalityTolerance;
    };
    if (!orthogonal()) {
        // X keeps its direction. The new Y is perpendicular to X and Z, so a second failure can
        // only come from X and Z, and then Z is rebuilt as well. The order of the factors
        // preserves the handedness.
        Y = right ? CrossProduct(Z, X) : CrossProduct(X, Z);
        if (!orthogonal()) Z = right ? CrossProduct(X, Y) : CrossProduct(Y, X);
    }
    X = NormalizeIfOff(X);
    Y = NormalizeIfOff(Y);
    Z = NormalizeIfOff(Z);
    X *= lx;
    Y *= ly;
    Z *= lz;
}

TVektor TKoordSystem::RotatePointInFrame(const TVektor& p, const TVektor& angles) const {
    return LocalToWorld(RotateXYZ(WorldToLocal(p), angles, {}));
}

// Origin, X, Y, Z is the order Read expects; 2 bytes and twelve doubles make the 98.
void TKoordSystem::Write(TBinaryWriter& out, std::uint16_t kindWord) const {
    out << kindWord;
    for (const TVektor* v : {&Origin, &X, &Y, &Z}) out << v->a << v->b << v->c;
}

void TKoordSystem::Read(TBinaryReader& in) {
    in.Skip(2);
    TVektor* parts[] = {&Origin, &X, &Y, &Z};
    // Values are gathered here first, so a failed read leaves the frame unchanged.
    TVektor values[4];
    for (auto& v : values) in >> v.a >> v.b >> v.c;
    if (!in) return;
    for (int i = 0; i < 4; ++i) *parts[i] = values[i];
}

} // namespace ot
