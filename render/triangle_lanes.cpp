/*
 * Tests one to four triangles in two passes of two lanes or one pass of four, and packs the sign
 * bit of each lane's hit mask into an int.
 */
#include "render/triangle_lanes.h"

#include <immintrin.h>

namespace ot {

int IntersectTrianglesInPairs(const TTraceMesh& mesh, const std::uint32_t* tris, unsigned count,
                              const TVektor& origin, const TVektor& direction, double bound,
                              TTriangleHits& hits) {
    lanes::TLanesOf<2>::M hit;
    lanes::HitLanes<2>(mesh, tris, 0, count, origin, direction, bound, hits, hit);
    int bits = _mm_movemask_pd(reinterpret_cast<__m128d>(hit));
    // With count 3, the second lane here repeats triangle 2 and is masked off, so bit 3 stays
    // clear.
    if (count > 2) {
        lanes::HitLanes<2>(mesh, tris, 2, count, origin, direction, bound, hits, hit);
        bits |= _mm_movemask_pd(reinterpret_cast<__m128d>(hit)) << 2;
    }
    return bits;
}

// The attribute covers this function alone, so callers must check WideLanes before calling it.
[[gnu::target("avx")]] int IntersectTrianglesInFours(const TTraceMesh& mesh, const std::uint32_t* tris,
                                                     unsigned count, const TVektor& origin,
                                                     const TVektor& direction, double bound,
                                                     TTriangleHits& hits) {
    lanes::TLanesOf<4>::M hit;
    lanes::HitLanes<4>(mesh, tris, 0, count, origin, direction, bound, hits, hit);
    return _mm256_movemask_pd(reinterpret_cast<__m256d>(hit));
}

} // namespace ot
