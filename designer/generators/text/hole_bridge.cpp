/*
 * Joins a hole to the polygon around it so that one closed outline remains. BridgeHole tries pairs
 * of edges, one from each polygon, and has IsValidBridge judge both cuts of a pair; the first hole
 * vertex with a valid pair ends the search. It then rewrites the outer polygon and hands back the
 * quadrilateral between the cuts, which the caller has to fill separately.
 */
#include "designer/generators/text/hole_bridge.h"

namespace ot {
namespace {

// The distance a found cut has to undercut first.
constexpr double NoCutYet = 1e10;

} // namespace

bool IsValidBridge(const TPolygonRef& a, const TPolygonRef& b, std::span<const TPolygonRef> outer,
                   std::span<const TPolygonRef> hole, std::span<const TPolygonRefs> holes) {
    // The hole runs the opposite way round to the outer polygon, so the same clockwise test at b
    // admits the directions on its filled side.
    constexpr auto clockwise = TPolygonOrientation::Clockwise;
    if (!IsDiagonalInsideAngle(a, b, outer, clockwise) || !IsDiagonalInsideAngle(b, a, hole, clockwise) ||
        DiagonalCrossesPolygon(a, b, outer))
        return false;
    for (const TPolygonRefs& h : holes)
        if (DiagonalCrossesPolygon(a, b, h)) return false;
    return true;
}

std::optional<TPolygonRefs> BridgeHole(TPolygonRefs& outer, const TPolygonRefs& hole,
                                       std::span<const TPolygonRefs> holes) {
    const std::size_t no = outer.size(), nh = hole.size();
    if (no == 0 || nh == 0) return std::nullopt;
    std::size_t bestO = 0, bestH = 0;
    bool found = false;
    for (std::size_t h = 0; h < nh && !found; ++h) {
        const TPolygonRef& hv = hole[h];
        // Adding nh first keeps the unsigned index from wrapping below zero: for h = 0 and nh = 3
        // it gives 2.
        const TPolygonRef& hPred = hole[(h + nh - 1) % nh];
        double best = NoCutYet;
        for (std::size_t o = 0; o < no; ++o) {
            const TPolygonRef& ov = outer[o];
            if (!IsValidBridge(ov, hv, outer, hole, holes) ||
                !IsValidBridge(outer[(o + 1) % no], hPred, outer, hole, holes))
                continue;
            const double d = (hv.Point->Projected - ov.Point->Projected).Length();
            if (d < best) {
                best = d;
                bestO = o;
                bestH = h;
                found = true;
            }
        }
    }
    if (!found) return std::nullopt;
    // Copies, because the assignment to outer below replaces the elements they are read from.
    const TPolygonRef o = outer[bestO], oNext = outer[(bestO + 1) % no];
    const TPolygonRef h = hole[bestH], hPred = hole[(bestH + nh - 1) % nh];
    TPolygonRefs spliced;
    spliced.reserve(no + nh);
    spliced.insert(spliced.end(), outer.begin(), outer.begin() + static_cast<std::ptrdiff_t>(bestO + 1));
    // With four outer vertices, bestO 1, three hole vertices and bestH 2 the result is o0 o1 h2 h0
    // h1 o2 o3.
    for (std::size_t k = 0; k < nh; ++k) spliced.push_back(hole[(bestH + k) % nh]);
    spliced.insert(spliced.end(), outer.begin() + static_cast<std::ptrdiff_t>(bestO + 1), outer.end());
    outer = std::move(spliced);
    return TPolygonRefs{oNext, hPred, h, o};
}

} // namespace ot
