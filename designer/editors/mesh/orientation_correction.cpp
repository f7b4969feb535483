/*
 * Walks the triangles breadth first from neighbour to neighbour and swaps corners where the
 * winding disagrees. CorrectOrientation keeps triangles and boxes in two lists with common
 * indices; the box tree proposes candidates and FindEdgeRelation compares their edges. Each walk
 * only records states relative to its seed. Corners are swapped once it has ended, so its
 * relations are all measured on unchanged windings. Settled triangles become Final and can decide
 * for later walks.
 */
#include "designer/editors/mesh/orientation_correction.h"

#include "core/mesh/box_tree.h"
#include "core/mesh/netz_koerper.h"
#include "core/mesh/triangle_cutting.h"
#include "core/mesh/vertex_index.h"

#include <cmath>
#include <vector>

namespace ot {
namespace {

// Corners agree, and edges are parallel or on one line, within this.
constexpr double Tolerance = 1e-5;

bool Same(const TVektor& p, const TVektor& q) { return TVertexIndex::Coincide(p, q, Tolerance); }

// Meant for the two seed states only; any other value would come back as LikeSeed.
TOrientState Other(TOrientState s) {
    return s == TOrientState::LikeSeed ? TOrientState::AgainstSeed : TOrientState::LikeSeed;
}

// Whether the two directed edges lie on one another (wholly or in part).
bool EdgesMeet(const TStrecke& g, const TStrecke& e, bool& leaveTriangle) {
    leaveTriangle = false;
    if (Same(g.Start, e.Start) && Same(g.End, e.End)) return true;
    if (Same(g.Start, e.End) && Same(g.End, e.Start)) return true;
    if (CrossProduct(g.End - g.Start, e.End - e.Start).Length() >= Tolerance) return false;
    if (!CollinearSegmentsOverlap(g.Start, g.End, e.Start, e.End)) return false;
    if (Same(g.Start, e.Start)) return true;
    // The edges are parallel here, so they share a line when e.Start lies on g's line. For g from
    // (0, 0) to (2, 0) and e.Start at (1, 1), the product has length 2, so the lines differ.
    if (CrossProduct(g.Start - g.End, e.Start - g.Start).Length() < Tolerance) return true;
    // Parallel edges on two different lines: this edge of f meets none of q.
    leaveTriangle = true;
    return false;
}

struct TFace {
    TDreieck* Triangle;
    TOrientState State = TOrientState::Unreached;
    bool Queued = false;
};

double TwiceArea(const TDreieck& t) {
    return CrossProduct(t.Position(2) - t.Position(0), t.Position(2) - t.Position(1)).Length();
}

// Swapping two corners reverses the winding: (a, b, c) becomes (b, a, c).
void Flip(TDreieck& t) {
    TPunkt* first = t.Corner(0);
    t.SetCorner(0, t.Corner(1));
    t.SetCorner(1, first);
}

} // namespace

std::optional<TOrientState> FindEdgeRelation(const TDreieck& f, TOrientState fState, const TDreieck& q) {
    if (!BoxesOverlap(TriangleBoundingBox(f), TriangleBoundingBox(q))) return std::nullopt;
    const auto fEdges = EdgeSegments(CornersOf(f));
    const auto qEdges = EdgeSegments(CornersOf(q));
    for (const TStrecke& g : fEdges)
        for (const TStrecke& e : qEdges) {
            bool leave = false;
            if (EdgesMeet(g, e, leave)) {
                // Running the same way along the shared edge means opposite windings.
                const double d = Dot(e.End - e.Start, g.Start - g.End);
                // For two edges that both run from 0 to 1 on the x axis, d is 1 * -1 = -1, so q
                // gets the other state.
                return d < 0 ? Other(fState) : fState;
            }
            if (leave) break;
        }
    return std::nullopt;
}

void CorrectOrientation(TNetzKoerper& body, const TOrientationQuestion& ask) {
    body.CheckConsistency();
    body.ComputeFaceNormals();
    body.SortTriangles(TTriangleSortMode::ByX, nullptr, nullptr);

    // Filled only after the repair and the sorting, since the entries point at the triangles
    // themselves.
    std::vector<TFace> faces;
    std::vector<TAxisBox> boxes;
    for (TNetz& net : body.Nets)
        for (TDreieck& t : net.EditTriangles()) {
            faces.push_back({&t});
            boxes.push_back(TriangleBoundingBox(t));
        }
    if (faces.empty()) return;
    // The neighbours of a triangle are among the triangles whose boxes reach its box.
    const TBoxTree tree(boxes);

    std::vector<std::size_t> queue;
    for (std::size_t seed = 0; seed < faces.size(); ++seed) {
        if (faces[seed].State != TOrientState::Unreached) continue;
        // Entries are never removed, so after the walk the queue holds the whole group for the
        // area search and the flipping.
        queue.assign(1, seed);
        faces[seed].State = TOrientState::LikeSeed;
        faces[seed].Queued = true;
        std::optional<TOrientState> contact;
        for (std::size_t k = 0; k < queue.size() && !contact; ++k) {
            const std::size_t fi = queue[k];
            tree.ForOverlapping(boxes[fi], cutting::BoxTolerance, [&](std::size_t qi) {
                TFace& q = faces[qi];
                // The tree's visit cannot be broken off from here, so once a contact is found the
                // remaining calls return at once.
                if (contact || qi == fi || q.Queued) return;
                const auto relation = FindEdgeRelation(*faces[fi].Triangle, faces[fi].State, *q.Triangle);
                if (!relation) return;
                // A triangle fixed with an earlier piece decides for this one.
                if (q.State == TOrientState::Final) {
                    contact = relation;
                    return;
                }
                q.State = *relation;
                q.Queued = true;
                queue.push_back(qi);
            });
        }
        TOrientState keep;
        if (contact) {
            // The relation is the state that agrees with the settled triangle, so it is kept
            // without asking.
            keep = *contact;
        } else {
            std::size_t largest = queue.front();
            double best = TwiceArea(*faces[largest].Triangle);
            for (std::size_t i : queue)
                if (const double a = TwiceArea(*faces[i].Triangle); a > best) best = a, largest = i;
            // If the largest triangle is AgainstSeed and the answer is no, LikeSeed is kept and
            // the AgainstSeed ones are flipped.
            keep = ask(*faces[largest].Triangle) ? faces[largest].State : Other(faces[largest].State);
        }
        for (std::size_t i : queue) {
            if (faces[i].State != keep) Flip(*faces[i].Triangle);
            faces[i].State = TOrientState::Final;
            // Cleared so that a later walk can meet this triangle as its contact.
            faces[i].Queued = false;
        }
    }
    for (TNetz& net : body.Nets) net.SetChanged();
    body.SetChanged();
}

} // namespace ot
