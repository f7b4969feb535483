#pragma once
// The tracer's walk through the ray octree: leaves are visited front to back along the ray, a
// hit counts in a leaf only when its point lies inside the leaf's bounds widened by epsilon,
// and the walk stops at the first leaf with such a hit, taking the nearest one there (of equal
// distances the triangle earlier in the leaf's references). Shadow rays stop at the first
// blocker nearer than their limit.

#include "core/geometry/vektor.h"

#include <cstdint>

namespace ot {

class TOctree;

struct TWalkHit {
    double Distance = 0; // ray parameter of the hit
    TVektor Point;
    std::uint32_t Triangle = 0; // index into the octree's mesh
};

// The nearest hit as described above; false when the ray meets nothing.
bool FindNearest(const TOctree& octree, const TVektor& origin, const TVektor& direction, TWalkHit& hit);
// True when some hit counts at a ray parameter below the limit.
bool FindBlocker(const TOctree& octree, const TVektor& origin, const TVektor& direction, double limit);

} // namespace ot
