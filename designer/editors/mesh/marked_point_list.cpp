/*
 * Works on the marks as pairs of raw vertex and net pointers. The methods either compare these
 * addresses through hash sets or follow them to the positions, so the list must be cleared before
 * a marked vertex is freed.
 */
#include "designer/editors/mesh/marked_point_list.h"

#include "core/mesh/netz_koerper.h"

#include <unordered_set>

namespace ot {

void TMarkedPointList::RemoveRepeats() {
    std::unordered_set<const TPunkt*> seen;
    seen.reserve(Points.size());
    // insert reports false for a vertex already seen, so marks A, B, A become A, B.
    std::erase_if(Points, [&seen](const TMarkedPoint& m) { return !seen.insert(m.Vertex).second; });
}

std::vector<TVektor> TMarkedPointList::Positions() const {
    std::vector<TVektor> out;
    out.reserve(Points.size());
    for (const TMarkedPoint& m : Points) out.push_back(m.Vertex->Position);
    return out;
}

void TMarkedPointList::CountMarkedCorners(TNetzKoerper& body) const {
    std::unordered_set<const TPunkt*> marked;
    marked.reserve(Points.size());
    for (const TMarkedPoint& m : Points) marked.insert(m.Vertex);
    for (TNetz& net : body.Nets)
        for (TDreieck& t : net.EditTriangles()) {
            int n = 0;
            // Without marks the count is still stored, as 0, so no count of an earlier marking
            // remains.
            if (!marked.empty())
                for (int i = 0; i < TDreieck::CornerCount; ++i) n += marked.count(t.Corner(i)) ? 1 : 0;
            t.MarkedCorners = static_cast<std::uint8_t>(n);
        }
}

bool TMarkedPointList::RefersTo(const TNetz& net) const {
    for (const TMarkedPoint& m : Points)
        if (m.Net == &net) return true;
    return false;
}

} // namespace ot
