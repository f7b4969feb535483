#pragma once
// The tracer's ray-triangle test: the ray meets the plane of the stored face normal, and the
// point is inside when its barycentric coordinates in the triangle's projection plane lie in
// [0, 1] with no tolerance. Every operation is spelled out in a fixed order, so that a hit is
// decided the same way wherever the test runs.

#include "render/trace_mesh.h"

#include <cmath>
#include <limits>

namespace ot {

// The ray parameter of the plane hit, or false when the ray runs parallel to the plane or the
// hit lies at or behind the origin (t <= epsilon, which also keeps a ray from meeting the
// surface it starts on). t is written whenever the parallel test passes.
[[gnu::always_inline]] inline bool IntersectPlane(const TVektor& origin, const TVektor& direction,
                                                  const TTraceTriangle& tri, double& t) {
    double den = Dot(direction, tri.Normal);
    if (std::fabs(den) <= trace::Epsilon) return false;
    t = Dot(tri.Normal, tri.P1 - origin) / den;
    return t > trace::Epsilon;
}

// The inside test for the plane hit at t; the point is written on success.
[[gnu::always_inline]] inline bool InsideTriangle(const TVektor& origin, const TVektor& direction,
                                                  const TTraceTriangle& tri, double t, TVektor& point) {
    const TVektor e1 = tri.E1(), e2 = tri.E2();
    double det;
    const TTrianglePlane plane = ChoosePlane(e1, e2, det);
    if (plane == TTrianglePlane::None) return false;
    TVektor q(origin.a + t * direction.a, origin.b + t * direction.b, origin.c + t * direction.c);
    TVektor r = q - tri.P1;
    double rp, rq, e1p, e1q, e2p, e2q;
    switch (plane) {
    case TTrianglePlane::XY:
        rp = r.a, rq = r.b, e1p = e1.a, e1q = e1.b, e2p = e2.a, e2q = e2.b;
        break;
    case TTrianglePlane::YZ:
        rp = r.b, rq = r.c, e1p = e1.b, e1q = e1.c, e2p = e2.b, e2q = e2.c;
        break;
    default:
        rp = r.a, rq = r.c, e1p = e1.a, e1q = e1.c, e2p = e2.a, e2q = e2.c;
        break;
    }
    double u = (rp * e2q - rq * e2p) / det;
    double v = (e1p * rq - e1q * rp) / det;
    // Written so that a NaN coordinate counts as outside.
    if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1 && u + v <= 1)) return false;
    point = q;
    return true;
}

inline bool IntersectTriangle(const TVektor& origin, const TVektor& direction, const TTraceTriangle& tri,
                              double& t, TVektor& point) {
    return IntersectPlane(origin, direction, tri, t) && InsideTriangle(origin, direction, tri, t, point);
}

} // namespace ot
