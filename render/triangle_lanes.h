#pragma once
// The ray-triangle test of IntersectTriangle on several triangles at once, in the lanes of the
// processor's vector registers: two lanes with the instructions every x86-64 processor has, four
// where it has the wider registers (WideLanes). The lanes are vectors of the compiler's own, so
// that one body serves both widths; every lane takes the same operations in the same order as
// the test of one triangle, so that its distance and point have the same bits. Only additions,
// subtractions, multiplications and divisions of doubles are used, never a fused multiply-add,
// whose single rounding would change them. Code that uses four lanes is built for the wider
// registers (gnu::target("avx")) and runs only where WideLanes holds.

#include "render/trace_mesh.h"

#include <cstdint>
#include <cstring>

namespace ot {

// The results of a test: the distance T[k] and the point (X[k], Y[k], Z[k]) of triangle k.
struct TTriangleHits {
    static constexpr unsigned Lanes = 4;
    alignas(32) double T[Lanes];
    alignas(32) double X[Lanes];
    alignas(32) double Y[Lanes];
    alignas(32) double Z[Lanes];

    TVektor Point(unsigned k) const { return {X[k], Y[k], Z[k]}; }
};

// Whether the processor (and the system) has the wider registers.
inline const bool WideLanes = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
}();

namespace lanes {

template <unsigned W>
struct TLanesOf;
template <>
struct TLanesOf<2> {
    typedef double V __attribute__((vector_size(16)));
    typedef std::int64_t M __attribute__((vector_size(16)));
};
template <>
struct TLanesOf<4> {
    typedef double V __attribute__((vector_size(32)));
    typedef std::int64_t M __attribute__((vector_size(32)));
};

constexpr std::int64_t AbsMask = 0x7fffffffffffffff;

// The lanes of x, y and z of the W vectors at(0) .. at(W - 1).
template <unsigned W, class V, class F>
[[gnu::always_inline]] inline void Gather(V& x, V& y, V& z, F at) {
    if constexpr (W == 2) {
        const TVektor &v0 = at(0), &v1 = at(1);
        x = V{v0.a, v1.a};
        y = V{v0.b, v1.b};
        z = V{v0.c, v1.c};
    } else {
        const TVektor &v0 = at(0), &v1 = at(1), &v2 = at(2), &v3 = at(3);
        x = V{v0.a, v1.a, v2.a, v3.a};
        y = V{v0.b, v1.b, v2.b, v3.b};
        z = V{v0.c, v1.c, v2.c, v3.c};
    }
}

// Lanes first .. first + W - 1 of the test of triangles tris[0 .. count - 1] (count in 1 .. 4):
// lane k of hit is all ones when triangle tris[first + k] is hit at a distance of at most bound,
// and its results go to hits at first + k. A lane at or beyond count repeats the first one and is
// never hit. When no lane meets its plane within the bound, the rest of the test is left out.
template <unsigned W, class M = typename TLanesOf<W>::M>
[[gnu::always_inline]] inline void HitLanes(const TTraceMesh& mesh, const std::uint32_t* tris, unsigned first,
                                            unsigned count, const TVektor& o, const TVektor& d, double bound,
                                            TTriangleHits& hits, M& hit) {
    using V = typename TLanesOf<W>::V;
    const TTraceFace* faces = mesh.Triangles.data();
    const TVektor* vertices = mesh.Vertices.data();
    const TTraceFace* f[W];
#pragma GCC unroll 4
    for (unsigned k = 0; k < W; ++k) f[k] = &faces[tris[first + k < count ? first + k : first]];
    auto corner = [&](int c) {
        return [&, c](unsigned k) -> const TVektor& { return vertices[f[k]->Corner[c]]; };
    };
    V na, nb, nc, p1a, p1b, p1c, p2a, p2b, p2c, p3a, p3b, p3c;
    Gather<W>(na, nb, nc, [&](unsigned k) -> const TVektor& { return f[k]->Normal; });
    Gather<W>(p1a, p1b, p1c, corner(0));
    const double eps = trace::Epsilon;
    // The plane: den = D . N, t = N . (P1 - O) / den; parallel when |den| <= epsilon.
    const V den = (d.a * na + d.b * nb) + d.c * nc;
    const V t = ((na * (p1a - o.a) + nb * (p1b - o.b)) + nc * (p1c - o.c)) / den;
    M ok = ~(reinterpret_cast<V>(reinterpret_cast<M>(den) & AbsMask) <= eps) & (t > eps) & (t <= bound);
    // Lanes beyond count drop out; the rest is left when no lane is left.
    M lane;
    if constexpr (W == 2)
        lane = M{0, 1};
    else
        lane = M{0, 1, 2, 3};
    ok &= lane + static_cast<std::int64_t>(first) < static_cast<std::int64_t>(count);
    bool any;
    if constexpr (W == 2)
        any = (ok[0] | ok[1]) != 0;
    else
        any = (ok[0] | ok[1] | ok[2] | ok[3]) != 0;
    if (!any) {
        hit = ok;
        return;
    }
    Gather<W>(p2a, p2b, p2c, corner(1));
    Gather<W>(p3a, p3b, p3c, corner(2));
    // The projection plane: the first of xy, yz, xz whose determinant exceeds epsilon.
    const V e1a = p2a - p1a, e1b = p2b - p1b, e1c = p2c - p1c;
    const V e2a = p3a - p1a, e2b = p3b - p1b, e2c = p3c - p1c;
    const V dxy = e1a * e2b - e1b * e2a;
    const V dyz = e1b * e2c - e1c * e2b;
    const V dxz = e1a * e2c - e1c * e2a;
    const M xy = reinterpret_cast<V>(reinterpret_cast<M>(dxy) & AbsMask) > eps;
    const M yz = ~xy & (reinterpret_cast<V>(reinterpret_cast<M>(dyz) & AbsMask) > eps);
    const M xz = ~xy & ~yz & (reinterpret_cast<V>(reinterpret_cast<M>(dxz) & AbsMask) > eps);
    ok &= xy | yz | xz;
    const V det = xy ? dxy : (yz ? dyz : dxz);
    // The point and its barycentric coordinates in that plane: p is x in xy and xz, y in yz; q is
    // y in xy, z in yz and xz.
    const V qa = o.a + t * d.a, qb = o.b + t * d.b, qc = o.c + t * d.c;
    const V ra = qa - p1a, rb = qb - p1b, rc = qc - p1c;
    const V rp = yz ? rb : ra, rq = xy ? rb : rc;
    const V e1p = yz ? e1b : e1a, e1q = xy ? e1b : e1c;
    const V e2p = yz ? e2b : e2a, e2q = xy ? e2b : e2c;
    const V u = (rp * e2q - rq * e2p) / det;
    const V v = (e1p * rq - e1q * rp) / det;
    // Ordered comparisons, so that a NaN coordinate counts as outside.
    ok &= (u >= 0.0) & (u <= 1.0) & (v >= 0.0) & (v <= 1.0) & (u + v <= 1.0);
    std::memcpy(&hits.T[first], &t, sizeof t);
    std::memcpy(&hits.X[first], &qa, sizeof qa);
    std::memcpy(&hits.Y[first], &qb, sizeof qb);
    std::memcpy(&hits.Z[first], &qc, sizeof qc);
    hit = ok;
}

} // namespace lanes

// The test of up to four triangles tris[0 .. count - 1] of the mesh, in pairs of lanes or in
// fours (only where WideLanes holds): bit k of the result is set when triangle tris[k] is hit at
// a distance of at most bound.
int IntersectTrianglesInPairs(const TTraceMesh& mesh, const std::uint32_t* tris, unsigned count,
                              const TVektor& origin, const TVektor& direction, double bound,
                              TTriangleHits& hits);
int IntersectTrianglesInFours(const TTraceMesh& mesh, const std::uint32_t* tris, unsigned count,
                              const TVektor& origin, const TVektor& direction, double bound,
                              TTriangleHits& hits);

} // namespace ot
