#pragma once
// Bridging a hole into the polygon around it: two cuts from an outer vertex and its successor
// to a hole vertex and its predecessor turn the hole's outline into part of the outer one, so
// that the polygon triangulation can fill a letter with holes.

#include "core/mesh/polygon_triangulation.h"

#include <optional>
#include <span>

namespace ot {

// Whether the cut from a (an element of the outer polygon) to b (an element of the hole) runs
// inside the outer polygon's angle at a and the hole's exterior angle at b, and crosses neither
// the outer polygon nor any of the holes.
bool IsValidBridge(const TPolygonRef& a, const TPolygonRef& b, std::span<const TPolygonRef> outer,
                   std::span<const TPolygonRef> hole, std::span<const TPolygonRefs> holes);

// For the first hole vertex h that has a valid pair of cuts, the outer vertex o nearest to it
// whose cuts o-h and succ(o)-pred(h) are both valid. The hole is spliced into the outer polygon
// (... o, h, ..., pred(h), succ(o) ...) and the quadrilateral (succ(o), pred(h), h, o) between the
// cuts is returned; nothing changes, and nothing is returned, when no hole vertex has one. The
// holes list (which may hold this hole) is what the cuts must not cross.
std::optional<TPolygonRefs> BridgeHole(TPolygonRefs& outer, const TPolygonRefs& hole,
                                       std::span<const TPolygonRefs> holes);

} // namespace ot
